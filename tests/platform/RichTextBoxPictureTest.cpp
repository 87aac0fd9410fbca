/*
 * Inserts RTF fragments through setSelRTF and inspects the resulting QTextDocument for pictures.
 * Each test picture is built in memory: a solid-colour QImage goes through writeBitmapMetafile, is
 * hex-encoded and is wrapped in a \pict group whose size words vary by test. picturesIn walks
 * every block and fragment, counting image characters and keeping the size and resource name of
 * the last image it finds. Parameterised suites cover how the shown size is chosen and which
 * broken fragments insert no picture at all.
 */
#include "RichTextBoxFixture.h"

#include "fixtures/NamedRows.h"
#include "platform/Metafile.h"

#include <QTextBlock>
#include <QTextImageFormat>

namespace {

using RichTextBoxPicture = ShownRichTextBox;

// RGB32, so a decoded resource can be compared pixel for pixel once it is converted back to the
// same format.
QImage solid(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Upper-case hex, two digits per byte, the form in which the \pict data is written.
QString hexOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Wraps the hex in a minimal \rtf1 group at 100% scale. The goal argument carries the size words,
// and the space after \wmetafile8 ends that control word before the data begins.
QString pictureFragment(const QString& goal, const QString& hex) {
    return "{\\rtf1\\ansi{\\pict\\picscalex100\\picscaley100" + goal + "\\wmetafile8 " + hex + "}}";
}

// A 16-pixel yellow square whose goal is 240 twips each way; at 15 twips per pixel, that shows it
// at 16 by 16.
QString smiley16() {
    return pictureFragment("\\picw423\\pich423\\picwgoal240\\pichgoal240",
                           hexOf(writeBitmapMetafile(solid(16, 16, Qt::yellow))));
}

struct Shown {
    int count = 0;
    QSizeF size;
    QString name;
};

// The pictures in the document: how many, and the size and resource of the last.
Shown picturesIn(const QTextDocument& document) {
    Shown shown;
    // A run of identical image characters can form a single fragment, so the count below adds the
    // fragment's length rather than 1.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            shown.count += it.fragment().length();
            // Overwritten on every image, so only the last picture's size and name survive the
            // walk.
            shown.size = QSizeF(format.toImageFormat().width(), format.toImageFormat().height());
            shown.name = format.toImageFormat().name();
        }
    return shown;
}

// Replacing the selected "--" in "a--b" with a picture puts one object-replacement character in
// place of two. The length drops from 4 to 3, and the selection start sits just after the picture,
// at 2.
TEST_F(RichTextBoxPicture, ShowsTheMetafilePictureAtItsGoalSizeInPlaceOfTheSelection) {
    box.setSelText("a--b");
    box.setSelStart(1);
    box.setSelLength(2);
    box.setSelRTF(smiley16());

    EXPECT_EQ(box.Text(), QString("a") + QChar(QChar::ObjectReplacementCharacter) + "b");
    EXPECT_EQ(box.textLength(), 3);
    EXPECT_EQ(box.SelStart(), 2);
    const QTextCharFormat format = formatAt(box, 1);
    ASSERT_TRUE(format.isImageFormat());
    EXPECT_EQ(format.toImageFormat().width(), 16);
    EXPECT_EQ(format.toImageFormat().height(), 16);
    // The image format's name is the key of the document resource holding the decoded picture.
    // Comparing its pixels with the source image shows that the metafile round-trips.
    const QImage resource = box.document()
                                ->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                                .value<QImage>();
    EXPECT_EQ(resource.convertToFormat(QImage::Format_RGB32), solid(16, 16, Qt::yellow));
}

// The size words of a picture of 20 by 10 pixels, and the size it is shown in.
struct PictureSize {
    const char* name;
    const char* goal;
    QSizeF shown;
};

// Goals are in twips at 15 per pixel, so 300 by 150 gives 20 by 10 and 600 by 300 gives 40 by 20.
// The extent 1058 by 529 likewise gives 40 by 20. Negative, zero, overflowing or missing values
// leave the picture's own 20 by 10.
const PictureSize kPictureSizes[] = {
    {"ExtentAndGoal", "\\picw529\\pich265\\picwgoal300\\pichgoal150", {20, 10}},
    {"GoalScaled", "\\picwgoal600\\pichgoal300", {40, 20}}, // the goal may scale
    {"ExtentWithoutGoal", "\\picw1058\\pich529", {40, 20}}, // HIMETRIC extent when there is no goal
    {"Neither", "", {20, 10}},
    {"NegativeGoal", "\\picwgoal-300\\pichgoal-150", {20, 10}},
    {"HugeGoal", "\\picwgoal99999999999999999\\pichgoal150", {20, 10}},
    {"ZeroGoalAndOddExtent", "\\picwgoal0\\pichgoal0\\picw-5\\pich99999999", {20, 10}},
};

class PictureSizeTest : public RichTextBoxPicture, public testing::WithParamInterface<PictureSize> {};

// Whatever the size words say, exactly one picture must appear, so a bad size never drops it.
TEST_P(PictureSizeTest, ComesFromTheGoalElseTheExtentElseThePicture) {
    const QString hex = hexOf(writeBitmapMetafile(solid(20, 10, Qt::red)));
    const PictureSize& c = GetParam();
    // Inserted into an empty box, so the only image in the document is this one.
    box.setSelRTF(pictureFragment(c.goal, hex));
    const Shown shown = picturesIn(*box.document());
    EXPECT_EQ(shown.count, 1) << c.goal;
    EXPECT_EQ(shown.size, c.shown) << c.goal;
}

INSTANTIATE_TEST_SUITE_P(, PictureSizeTest, testing::ValuesIn(kPictureSizes), RowName());

// Two hundred copies of one fragment plus one different picture must yield just two resource
// names, one per distinct image. Repeats therefore reuse a resource rather than adding one each
// time.
TEST_F(RichTextBoxPicture, TheSamePictureIsOneResourceHoweverOftenItIsShown) {
    const QString fragment = smiley16();
    for (int k = 0; k < 200; ++k) {
        // Moving to the end before each insert appends every copy. The blue picture after the loop
        // goes wherever the last insert left the selection.
        box.setSelStart(box.textLength());
        box.setSelRTF(fragment);
    }
    box.setSelRTF(pictureFragment("", hexOf(writeBitmapMetafile(solid(4, 4, Qt::blue)))));
    EXPECT_EQ(box.textLength(), 201);

    QSet<QString> names;
    // All 201 characters are in the first block, so walking its fragments covers them all.
    for (auto it = box.document()->begin().begin(); !it.atEnd(); ++it)
        names.insert(it.fragment().charFormat().toImageFormat().name());
    EXPECT_EQ(names.size(), 2);
}

// Clearing the editor's document also drops its image resources. A later insert of the same
// picture must register it again, or its name would point at nothing.
TEST_F(RichTextBoxPicture, PicturesShowAgainAfterTheBoxIsEmptied) {
    box.setSelRTF(smiley16());
    box.setText("");
    editorOf(box).document()->clear(); // also drops the document's resources
    box.setSelRTF(smiley16());
    const Shown shown = picturesIn(*box.document());
    ASSERT_EQ(shown.count, 1);
    EXPECT_FALSE(box.document()->resource(QTextDocument::ImageResource, QUrl(shown.name)).isNull());
}

// The font, colour and generator groups add no text. \par and \line both become a newline, \'e9
// becomes é, and escaped braces become literal braces. The inserted text takes the bold set
// beforehand.
TEST_F(RichTextBoxPicture, TextOfTheFragmentIsInsertedAndTablesSkipped) {
    box.setSelBold(true);
    box.setSelRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                  "{\\*\\generator x;}hello\\par w\\'e9rld \\{<b>\\}\\line end}");
    EXPECT_EQ(box.Text(), QString::fromUtf8("hello\nw\u00e9rld {<b>}\nend"));
    EXPECT_TRUE(formatAt(box, 0).font().bold()) << "in the pending format";
}

// Fragments that show no picture, made from the data of a valid one.
struct MalformedFragment {
    const char* name;
    QString (*fragment)(const QString& valid);
};

QString withGoal(const QString& hex) {
    return pictureFragment("\\picwgoal120\\pichgoal120", hex);
}

// Each row derives a broken fragment from a valid 8 by 8 picture's hex. Dropping one digit leaves
// an odd count, and cutting 40 digits truncates the metafile; other rows damage the RTF structure
// itself.
const MalformedFragment kMalformedFragments[] = {
    {"OddDigitCount", [](const QString& valid) { return withGoal(valid.left(valid.size() - 1)); }},
    {"TruncatedMetafile", [](const QString& valid) { return withGoal(valid.left(valid.size() - 40)); }},
    {"NotHex", [](const QString& valid) { return withGoal("ZZ" + valid); }},
    {"DataBrokenUp",
     [](const QString& valid) { return withGoal(valid.left(20) + "\\par " + valid.mid(20)); }},
    {"NoData", [](const QString&) { return withGoal(""); }},
    {"TooShort", [](const QString&) { return withGoal("0123456789ABCDEF"); }},
    {"NotAMetafile", [](const QString& valid) { return "{\\rtf1{\\pict\\pngblip " + valid + "}}"; }},
    {"NeverClosed", [](const QString& valid) { return "{\\rtf1{\\pict\\wmetafile8 " + valid; }},
    {"StartOfAPicture", [](const QString&) { return QString("{\\pict\\wmetafile8 0100090000"); }},
    {"StrayBraces", [](const QString&) { return QString("}}}{\\pict}{{{{"); }},
    {"LoneBackslash", [](const QString&) { return QString("\\"); }},
    {"HugeNumberAndCutEscape",
     [](const QString&) { return QString("{\\rtf1\\picwgoal-99999999999999999999999\\'"); }},
};

class MalformedFragmentTest : public RichTextBoxPicture,
                              public testing::WithParamInterface<MalformedFragment> {};

// Only the picture count is checked, whatever text the fragment leaves behind. The first 80
// characters name the row on failure.
TEST_P(MalformedFragmentTest, InsertsNoPicture) {
    const QString fragment = GetParam().fragment(hexOf(writeBitmapMetafile(solid(8, 8, Qt::green))));
    box.setSelRTF(fragment);
    EXPECT_EQ(picturesIn(*box.document()).count, 0) << fragment.left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, MalformedFragmentTest, testing::ValuesIn(kMalformedFragments), RowName());

// Breaks are put in every 64 digits. The step is 66 because each insert adds two characters, and
// the picture must still decode, shown at the 30-twip goal as 2 by 2.
TEST_F(RichTextBoxPicture, HexMayBeWrappedOnLines) {
    QString hex = hexOf(writeBitmapMetafile(solid(2, 2, Qt::cyan)));
    for (qsizetype at = 64; at < hex.size(); at += 66)
        hex.insert(at, "\r\n");
    box.setSelRTF(pictureFragment("\\picwgoal30\\pichgoal30", hex));
    EXPECT_EQ(picturesIn(*box.document()).size, QSizeF(2, 2));
}

} // namespace

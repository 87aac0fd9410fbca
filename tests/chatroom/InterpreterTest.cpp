// Server lines handed straight to the interpreter of an unconnected room
// window: what each row shows and changes, and odd lines for every row.
#include "account/Login.h"
#include "chatroom/Channel.h"
#include "fixtures/ClientFixture.h"
#include "fixtures/NamedRows.h"
#include "fixtures/PaneReading.h"
#include "platform/PaneLayout.h"
#include "platform/RichTextBox.h"
#include "support/ColouredText.h"
#include "support/GeneralDate.h"
#include "support/Globals.h"
#include "support/QueryWindow.h"
#include "support/Timing.h"
#include "support/WindowTables.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <random>

namespace {

// Each test starts from a room window loaded for "me" that has seen its own JOIN of #r, so the
// room is named #r, tagged "1" and visible before the test body runs.
class InterpreterTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        loadRoomAs("me");
        G().AutoJoin = "#r";
        feed(":me!u@h JOIN #r");
    }
};

TEST_F(InterpreterTest, OwnJoinRegistersTheRoom) {
    EXPECT_EQ(room().RoomName(), "#r");
    EXPECT_EQ(room().Tag(), "1");
    EXPECT_TRUE(room().isVisible());
    // The lookup is given "#R" yet finds the room at index 1, so room names are matched without
    // regard to case.
    EXPECT_EQ(FindChannelIndex("#R"), 1);
}

TEST_F(InterpreterTest, MembersFollowTheRoom) {
    feed(":server 353 me = #r :@alice +bob %carol ~dave  me");
    // Ranks ~ and @ are both listed as @, % is dropped, and ops come first, then voiced members,
    // then the rest; the double blank before "me" adds no empty entry.
    EXPECT_EQ(listedNicks(), (QStringList{"@alice", "@dave", "+bob", "carol", "me"}));
    // A names reply writes the count with two blanks after the colon; a removal writes one, as
    // checked further down.
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters :  [ 5 ]");
    feed(":erin!e@h JOIN :#r");
    EXPECT_EQ(lastLine(), " erin has joined #r");
    feed(":erin!e@h NICK :Erin2");
    EXPECT_EQ(lastLine(), " erin is now known as Erin2");
    feed(":alice!a@h MODE #r +v Erin2");
    EXPECT_EQ(lastLine(), " alice sets mode: +v Erin2");
    EXPECT_TRUE(listedNicks().contains("+Erin2"));
    // Mode letters take their arguments in order: +o takes the first Erin2 and -v the second, so
    // the entry ends up with an @ and no +.
    feed(":alice!a@h MODE #r +o-v Erin2 Erin2");
    EXPECT_TRUE(listedNicks().contains("@Erin2"));
    // The op check is given "erin2" for the entry "@Erin2", so it ignores case.
    EXPECT_TRUE(room().isOp("erin2"));
    feed(":Erin2!e@h PART #r :bye");
    EXPECT_EQ(lastLine(), " Erin2 has left #r");
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters : [ 5 ]"); // one blank after a removal
    feed(":bob!b@h QUIT :Quit: later");
    EXPECT_EQ(lastLine(), " bob has Quit IRC ( Quit: later )");
    feed(":alice!a@h KICK #r carol :go");
    EXPECT_EQ(lastLine(), " carol was kicked from #r by alice [ go ]");
    // Five names plus erin made six; the part, the quit and the kick leave three, and the total
    // agrees.
    EXPECT_EQ(listedNicks(), (QStringList{"@alice", "@dave", "me"}));
    EXPECT_EQ(room().TotalChatters, 3);
}

TEST_F(InterpreterTest, RoomTextAndOwnNick) {
    feed(":bob!b@h PRIVMSG #r :hello  ");
    // Trailing blanks of the message are cut, and two blanks follow the sender's bracketed nick.
    EXPECT_EQ(lastLine(), " <bob>  hello");
    feed(":bob!b@h PRIVMSG #r :" + Chr1 + "ACTION waves" + Chr1);
    EXPECT_EQ(lastLine(), " bob waves");
    // An upper-case VERSION request is answered without a line, so the last line is still the
    // action.
    feed(":bob!b@h PRIVMSG #r :" + Chr1 + "VERSION" + Chr1); // answered, not shown
    EXPECT_EQ(lastLine(), " bob waves");
    // The lower-case request is shown as text, so the CTCP name is matched with case.
    feed(":bob!b@h PRIVMSG #r :" + Chr1 + "version" + Chr1);
    EXPECT_TRUE(lastLine().contains("version"));
    feed(":me!u@h NICK :me2");
    // The own nick change updates the global nick as well as writing a notice to the pane.
    EXPECT_EQ(G().MyNick, "me2");
    EXPECT_TRUE(paneText().contains("Your nick is now me2"));
}

TEST_F(InterpreterTest, TopicBoxAndEntryLines) {
    feed(":bob!b@h PRIVMSG #r :before");
    feed(":server 332 me #r :Welcome all");
    // The topic reply fills the topic box with a trailing newline and tags it "locked".
    EXPECT_EQ(room().rtbTopic->Text(), "Welcome all\n");
    EXPECT_EQ(room().rtbTopic->Tag, "locked");
    EXPECT_FALSE(paneText().contains("before")); // the pane starts afresh
    // The 332 reply clears the pane and writes the entry lines before the topic, which is why
    // "before" is gone.
    EXPECT_EQ(paneText(), " You have entered to the chat room\n Welcome To Tazmir Korvu Messenger!\n"
                          " Checking Your Internet Connection  Connecting please wait... \n"
                          " Topic is \"Welcome all\"\n");
    feed(":server 333 me #r bob 1700000000");
    // A numeric 333 time is taken as Unix seconds and shown as a general date.
    EXPECT_EQ(lastLine(), " Topic set by bob on " + generalDateText(UnixTimeToDate(1700000000)));
    feed(":server 333 me #r bob soon");
    // A time that is not a number is shown as it came.
    EXPECT_EQ(lastLine(), " Topic set by bob on soon");
    feed(":bob!b@h TOPIC #r :New one");
    EXPECT_EQ(room().rtbTopic->Text(), "New one\n");
    EXPECT_EQ(lastLine(), " Topic changed by bob : New one");
}

// A topic, its change and a room message of one word many lines long: every
// character is shown, and both boxes break the lines inside the word anywhere
// rather than measure the rest of the word for each.
TEST_F(InterpreterTest, AWordLongerThanManyLinesIsShownWholeInTheTopicBoxAndThePane) {
    // At 20000 characters the word fills far more than a hundred lines in either box.
    const QString word(20000, 'W');
    // Compared as truth values: a failure does not print the word.
    feed(":server 332 me #r :" + word);
    EXPECT_TRUE(room().rtbTopic->Text() == word + "\n");
    EXPECT_TRUE(lastLine() == " Topic is \"" + word + "\"");
    feed(":bob!b@h TOPIC #r :" + word + "X");
    EXPECT_TRUE(room().rtbTopic->Text() == word + "X\n");
    EXPECT_TRUE(lastLine() == " Topic changed by bob : " + word + "X");
    feed(":bob!b@h PRIVMSG #r :" + word);
    EXPECT_TRUE(lastLine() == " <bob>  " + word);
    // The layout is run to the end for each box, and more than 100 lines must have been broken
    // inside the word; the stream names the failing box.
    for (RichTextBox* box : {room().rtbTopic, room().DataIn}) {
        auto& layout = *static_cast<PaneLayout*>(box->document()->documentLayout());
        layout.layOutAll();
        EXPECT_GT(layout.linesBrokenAnywhere(), 100) << (box == room().DataIn ? "DataIn" : "rtbTopic");
    }
}

// Replies and notices that show one line in the main pane.
struct ShownLine {
    // Row name, used to name the instance.
    const char* name;
    // Raw server line fed to the interpreter.
    const char* line;
    // Expected last line of the main pane.
    const char* shown;
};

// Numerics with no handler of their own are shown as " *** " and every word after the prefix, the
// colon of the trailing part dropped: ":s 999 me odd :line" gives " *** 999 me odd line".
const ShownLine kRepliesShownInTheMainPane[] = {
    {"UserCount", ":s 251 me :There are 3 users", " There are 3 users"},
    {"NoSuchNick", ":s 401 me nobody :No such nick", " * nobody No such nick"},
    {"ListEntry", ":s 322 me #r 5 :topic", " *** 322 me #r 5 topic"},
    {"UnknownNumeric", ":s 999 me odd :line", " *** 999 me odd line"},
    {"Away", ":s 301 me bob :gone fishing", " bob is away: gone fishing"},
    {"WhoisServer", ":s 312 me bob irc.test :Test server", " bob is using: irc.test ( Test server )"},
    {"WhoisIdle", ":s 317 me bob 42 1700000000 :idle", " bob 42 seconds idle / 1700000000 sign-on time"},
    {"WhoisChannels", ":s 319 me bob :@#r #s", " bob is on: @#r #s"},
    {"WhoisIdentified", ":s 320 me bob is identified", " bob is identified"},
    {"ChannelUrl", ":s 328 me #r :http://example.com", " Channel URL: http://example.com"},
    {"Welcome", ":s 001 me :Welcome home", " * Welcome home"},
    {"AuthNotice", "NOTICE AUTH :*** Looking up", " *** Looking up"},
    {"UserNotice", ":bob!b@h NOTICE me :psst", " NOTICE bob: psst"},
};

// Runs every row of the table on the fixture's joined room.
class ReplyTest : public InterpreterTest, public testing::WithParamInterface<ShownLine> {};

TEST_P(ReplyTest, IsShownInTheMainPane) {
    feed(GetParam().line);
    // The raw line is streamed on failure so the failing row can be told apart.
    EXPECT_EQ(lastLine(), QString::fromUtf8(GetParam().shown)) << GetParam().line;
}

// The empty first argument leaves the instance names without a prefix.
INSTANTIATE_TEST_SUITE_P(, ReplyTest, testing::ValuesIn(kRepliesShownInTheMainPane), RowName());

TEST_F(InterpreterTest, RepliesShownAfterABlankLineOrNotAtAll) {
    feed(":s 311 me bob ~b host * :Bob B");
    // A whois user reply writes a line of two blanks before its own line.
    EXPECT_TRUE(paneText().endsWith("  \n bob is ~b@host * Bob B\n")); // a blank line first
    const QString before = paneText();
    // End-of-list replies and the back-from-away reply write nothing, so the pane is compared
    // whole.
    for (const char* silent :
         {":s 366 me #r :End", ":s 376 me :End of MOTD", ":s 318 me bob :End", ":s 305 me :back"})
        feed(silent);
    EXPECT_EQ(paneText(), before);
}

TEST_F(InterpreterTest, NetworkTextIsNeverMarkup) {
    // A nick and text made of tags must come out as the same characters, never read as markup.
    feed(":<b>x</b>!u@h JOIN #r");
    feed(":<b>x</b>!u@h PRIVMSG #r :<img src=x> &amp; <i>y</i>");
    EXPECT_TRUE(paneText().contains("<b>x</b> has joined #r"));
    EXPECT_TRUE(paneText().contains("<<b>x</b>>  <img src=x> &amp; <i>y</i>"));
    EXPECT_TRUE(listedNicks().contains("<b>x</b>"));
}

// Every row with lines too short, empty or odd: nothing breaks, nothing changes
// that should not.
TEST_F(InterpreterTest, OddLinesForEveryRow) {
    // A member is listed first so rows that remove or rename someone have an entry to act on.
    feed(":server 353 me = #r :alice");
    // The known commands and numerics, upper- and lower-case words among them, plus "xyz", which
    // matches none.
    const QStringList labels{"001",  "002",    "003",  "004",  "005",  "ping", "join",  "privmsg", "nick",
                             "part", "353",    "mode", "quit", "kick", "332",  "topic", "333",     "366",
                             "324",  "notice", "433",  "372",  "251",  "303",  "305",   "484",     "471",
                             "321",  "322",    "328",  "301",  "431",  "432",  "307",   "311",     "312",
                             "313",  "317",    "318",  "319",  "320",  "kill", "367",   "368",     "346",
                             "347",  "348",    "349",  "xyz"};
    // Each shape puts the label into a line that is bare, prefixed, cut short, aimed at a room not
    // joined, given too many arguments, left with a lone Chr(1), given more mode letters than
    // arguments, or cut by a NUL.
    const QStringList shapes{"%1",
                             ":%1",
                             "%1 ",
                             ":p %1",
                             ":p %1 :",
                             ":p %1  ",
                             ":n!u@h %1 #nowhere",
                             ":n!u@h %1 #r",
                             ":n!u@h %1 #r :",
                             ":n!u@h %1 #r a b c d e f",
                             ":n!u %1 :" + Chr1,
                             ":n!u@h %1 #r +ooooovvvv a",
                             "%1" + QString(QChar(0)) + " x"};
    // Nick error rows raise prompts, as NickErrorsAskForAnotherNick shows, so 200 default replies
    // are queued in answers before the loop.
    answers.assign(200, Dialogs::Reply{});
    // 49 labels by 13 shapes by two spellings feed 1274 lines.
    for (const QString& label : labels)
        for (const QString& shape : shapes)
            for (const QString& word : {label, label.toUpper()})
                feed(shape.arg(word));
    // Empty, CR-only, blank-only and colon-only lines, then one of 10001 characters.
    feed("");
    feed("\r");
    feed("    ");
    feed(":");
    feed(QString(5000, QChar('x')) + " " + QString(5000, QChar(':')));
    // The room is still there and still takes members.
    EXPECT_EQ(FindChannelIndex("#r"), 1);
    feed(":server 353 me = #r :zed");
    EXPECT_TRUE(room().InChannel("zed"));
}

TEST_F(InterpreterTest, NamesForARoomNotOpenAndKicksOfStrangers) {
    // Names for a room without a window add nothing to #r.
    feed(":s 353 me = #other :x y z");
    EXPECT_EQ(room().TotalChatters, 0);
    feed(":s 353 me = #r :a b");
    // A kick of a nick that is not listed leaves the count at 2.
    feed(":a!a@h KICK #r stranger :x");
    EXPECT_EQ(room().TotalChatters, 2);
    feed(":s 324 me #r +ntkl");
    // Of "+ntkl" only "+nt" is kept as the mode text.
    EXPECT_EQ(room().Modes.ModeText, "+nt");
}

TEST_F(InterpreterTest, PrivateCtcpNeverOpensAWindow) {
    // Private CTCP requests, a lone Chr(1) among them, are never shown as private text, so no
    // conversation window opens.
    feed(":bob!b@h PRIVMSG me :" + Chr1 + "PING 123" + Chr1);
    feed(":bob!b@h PRIVMSG me :" + Chr1);
    feed(":bob!b@h PRIVMSG me :" + Chr1 + "FINGER" + Chr1);
    EXPECT_EQ(FindQueryIndex("bob"), -1);
    // The ping is still told in the room pane.
    EXPECT_TRUE(paneText().contains("bob has just pinged you"));
}

// An action shows whole in the room and in the sender's open conversation:
// only a closing Chr(1) that is there is cut.
struct ActionText {
    // Row name, printed by PrintTo.
    const char* name;
    // Message text after the colon of a PRIVMSG.
    QString text;
    // Expected line in the room pane and in the conversation pane.
    QString shown;
};

// Only a Chr(1) that is there at the end is cut: the unclosed rows keep their last letters, down
// to a one-letter action.
const ActionText kActionTexts[] = {
    {"Closed", Chr1 + "ACTION waves" + Chr1, " bob waves"},
    {"Unclosed", Chr1 + "ACTION dances without the closing byte", " bob dances without the closing byte"},
    {"UnclosedOneLetter", Chr1 + "ACTION x", " bob x"},
};

// Only the name is printed, so a failing row shows its name and not the bytes of its QStrings.
void PrintTo(const ActionText& c, std::ostream* os) {
    *os << c.name;
}

class ActionTest : public InterpreterTest, public testing::WithParamInterface<ActionText> {};

TEST_P(ActionTest, ShowsTheActionWhole) {
    feed(":bob!b@h PRIVMSG #r :" + GetParam().text);
    EXPECT_EQ(lastLine(), GetParam().shown);
    // The conversation is opened first, so the private action has a window to land in.
    OpenQuery("bob", "");
    feed(":bob!b@h PRIVMSG me :" + GetParam().text);
    // The private action must come out exactly as it did in the room.
    EXPECT_EQ(lastShownLine(queryAt(FindQueryIndex("bob"))->DataInPane()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, ActionTest, testing::ValuesIn(kActionTexts), RowName());

TEST_F(InterpreterTest, NickErrorsAskForAnotherNick) {
    // Three nick errors, one a bare 433, raise one prompt between them.
    feed(":s 433 * me :Nickname already in use");
    feed(":s 433");
    feed(":s 432 me bad! :Erroneous nickname");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Choose Another Nick");
    EXPECT_EQ(boxes[0].title, "Invalid Name Or Nick Already In Use");
    // With no alternative nick set, the own nick is left as it was.
    EXPECT_EQ(G().MyNick, "me"); // no alternative nick to try
}

TEST_F(InterpreterTest, KillOfTheOwnNickLeavesTheWindowsAsTheyAre) {
    feed(":s 353 me = #r :a b");
    feed(":oper!o@h KILL you :someone else");
    // A KILL of another nick is only reported, and the list keeps its two members.
    EXPECT_EQ(lastLine(), " you was killed [someone else]");
    EXPECT_EQ(room().TotalChatters, 2);
    // A KILL of the own nick empties the member list and count but keeps the room window shown.
    feed(":oper!o@h KILL me :flooding");
    EXPECT_EQ(lastLine(), " You were Killed [flooding]");
    EXPECT_TRUE(room().isVisible());
    EXPECT_EQ(room().TotalChatters, 0);
    EXPECT_EQ(room().NickCount(), 0); // the entries go with the list
    EXPECT_FALSE(room().InChannel("a"));
    // The count is rewritten with two blanks after the colon, as for a names reply.
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters :  [ 0 ]");
}

TEST_F(InterpreterTest, ARefusedRoomReturnsToTheSignInWindow) {
    // A ban reply for the open room shows an error and goes back to the sign-in window.
    feed(":s 474 me #r :Cannot join channel (+b)");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "You cannot join #r : Cannot join channel (+b)");
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_FALSE(room().isVisible());
    EXPECT_TRUE(Login::form().isVisible());
    // The sign-in menu entry reads "Sign In" again.
    EXPECT_EQ(Login::form().mnu_Sign->text(), "Sign In");
}

} // namespace

namespace {

// Lines that arrive while a line's handler lets events run wait their turn.
TEST_F(InterpreterTest, LinesAreInterpretedInTheOrderTheyArrivedNeverNested) {
    // Thirty milliseconds in, while the topic reply's handler lets events run, a second chunk
    // arrives; its line must wait for "first" rather than run inside the handler.
    QTimer::singleShot(30, [] { Channel::form().ReceiveChunk(":b!u@h PRIVMSG #r :second\r\n"); });
    room().ReceiveChunk(":s 332 me #r :topic\r\n:a!u@h PRIVMSG #r :first\r\n"); // the topic reply pauses
    // Waits until the late line is in the pane before reading it.
    waitForPane("second");
    const QString pane = paneText();
    // The three lines must appear in arrival order: topic, first, second.
    EXPECT_LT(pane.indexOf("Topic is"), pane.indexOf("<a>  first"));
    EXPECT_LT(pane.indexOf("<a>  first"), pane.indexOf("<b>  second")) << pane.toStdString();
}

TEST_F(InterpreterTest, EachLineIsReadAsUtf8OrWindows1252) {
    // The first line is valid UTF-8; the second is not, so it is read as Windows-1252, where E9,
    // 80, 93 and 94 are é, €, and the curly quotes.
    room().ReceiveChunk(
        ":a!u@h PRIVMSG #r :caf\xc3\xa9\r\n:b!u@h PRIVMSG #r :caf\xe9 \x80 \x93quoted\x94\r\n");
    EXPECT_TRUE(paneText().contains(QString::fromUtf8("<a>  café")));
    EXPECT_TRUE(paneText().contains(QString::fromUtf8("<b>  café € “quoted”")));
}

TEST_F(InterpreterTest, ALineLongerThanTheBoundIsDroppedAndTheConnectionGoesOn) {
    // A chunk of 1 MiB and 10 bytes with no line end goes past the bound.
    room().ReceiveChunk(QByteArray((1 << 20) + 10, 'x'));
    // The "tail" before the first line end belongs to the over-long line and is dropped with it;
    // the following line is interpreted as usual.
    room().ReceiveChunk("tail\n:a!u@h PRIVMSG #r :still here\r\n");
    EXPECT_TRUE(paneText().contains("Dropped"));
    EXPECT_TRUE(paneText().contains("<a>  still here"));
    EXPECT_FALSE(paneText().contains("tail"));
}

} // namespace

namespace {

// A names reply as a server cuts it: 353 lines of at most 510 bytes.
QStringList namesLines(const QStringList& names) {
    // The head is 16 characters long.
    const QString head = ":s 353 me = #r :";
    QStringList lines{head};
    for (const QString& name : names) {
        // A name goes to a new line when a blank and the name would take the line past 510
        // characters; for ASCII names characters and bytes are the same.
        if (lines.last().size() + 1 + name.size() > 510)
            lines.append(head);
        // The first name after the head gets no separating blank.
        lines.last() += (lines.last() == head ? "" : " ") + name;
    }
    return lines;
}

// Tokens of rank characters alone name nobody: they add nothing and count for
// nothing (entries with an empty nick could never be removed).
TEST_F(InterpreterTest, NamesOfRankCharactersAloneAddNobody) {
    // The lone "@", "+", "%~&", "~" and "&" carry only ranks, so of seven tokens only alice and
    // @bob are kept.
    feed(":s 353 me = #r :@ + %~& alice ~ @bob &");
    EXPECT_EQ(listedNicks(), (QStringList{"@bob", "alice"}));
    EXPECT_EQ(room().NickCount(), 2);
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters :  [ 2 ]");
    feed(":alice!a@h PART #r");
    feed(":bob!b@h QUIT :bye");
    EXPECT_TRUE(listedNicks().isEmpty());
    EXPECT_EQ(room().NickCount(), 0);
    // Both leave by PART and QUIT, and the count is rewritten with one blank for a removal.
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters : [ 0 ]");
}

// A NICK without a new nick names nobody: nothing is renamed, so the member can
// still leave and the conversation window keeps its nick, and the own nick stays.
TEST_F(InterpreterTest, ANickChangeToNoNickChangesNothing) {
    feed(":s 353 me = #r :alice bob");
    feed(":alice!a@h PRIVMSG me :hi");
    ASSERT_EQ(FindQueryIndex("alice"), 1);
    // An empty new nick, a missing one, one made of CR alone, and the own nick changed to nothing.
    for (const char* line : {":alice!a@h NICK :", ":alice!a@h NICK", ":alice!a@h NICK :\r", ":me!u@h NICK :"})
        feed(line);
    EXPECT_EQ(G().MyNick, "me");
    EXPECT_EQ(listedNicks(), (QStringList{"alice", "bob"}));
    EXPECT_EQ(FindQueryIndex("alice"), 1);
    // No conversation is filed under an empty nick.
    EXPECT_EQ(FindQueryIndex(""), -1);
    EXPECT_FALSE(paneText().contains("is now known as"));
    // alice is still found under her old nick, so her PART removes her.
    feed(":alice!a@h PART #r");
    EXPECT_EQ(listedNicks(), QStringList{"bob"});
    EXPECT_EQ(room().NickCount(), 1);
}

TEST_F(InterpreterTest, TheChatterCountHoldsPastSixteenBits) {
    // 40000 is past 32767, the largest signed 16-bit value.
    QStringList names;
    for (int k = 0; k < 40000; ++k)
        names << "member" + QString::number(k);
    for (const QString& line : namesLines(names))
        feed(line);
    EXPECT_EQ(room().TotalChatters, 40000);
    EXPECT_EQ(room().NickCount(), 40000);
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters :  [ 40000 ]");
    feed(":member39999!u@h PART #r");
    EXPECT_EQ(room().cmdCount->text(), " Total Chatters : [ 39999 ]");
    // GetNick counts from 1: after the part 39999 entries remain, and the last, in arrival order,
    // is member39998.
    EXPECT_EQ(room().GetNick(39999), "member39998");
}

// Twenty thousand spellings of one nick that differ only in case: each PART or
// QUIT takes away its own spelling, whatever order they leave in.
TEST_F(InterpreterTest, ManySpellingsOfOneNickComeAndGo) {
    QStringList spellings;
    // Bit j of k upper-cases letter j of the 15-letter nick, so the 20000 values below 32768 give
    // 20000 distinct spellings.
    for (int k = 0; k < 20000; ++k) {
        QString nick = "casevariantnick";
        for (int j = 0; j < nick.size(); ++j)
            if (k & (1 << j))
                nick[j] = nick[j].toUpper();
        spellings << nick;
    }
    for (const QString& line : namesLines(spellings))
        feed(line);
    ASSERT_EQ(room().NickCount(), 20000);
    // A fixed seed keeps the leaving order the same on every run.
    std::shuffle(spellings.begin(), spellings.end(), std::mt19937(1));
    const qsizetype half = spellings.size() / 2;
    // Even positions leave by PART and odd ones by QUIT, all in one chunk.
    const auto leave = [&](qsizetype from, qsizetype to) {
        QByteArray lines; // through the receive path, as a server sends them
        for (qsizetype k = from; k < to; ++k)
            lines += (":" + spellings[k] + (k % 2 ? "!u@h QUIT :gone" : "!u@h PART #r")).toUtf8() + "\r\n";
        room().ReceiveChunk(lines);
    };
    leave(0, half);
    QStringList left = spellings.mid(half);
    QStringList shown = listedNicks();
    // Both lists are sorted, since the view's order need not follow the leaving order.
    left.sort();
    shown.sort();
    EXPECT_EQ(shown, left);
    leave(half, spellings.size());
    EXPECT_TRUE(listedNicks().isEmpty());
    EXPECT_EQ(room().NickCount(), 0);
    EXPECT_EQ(room().TotalChatters, 0);
}

// The server echoing the own join to new rooms without end: the table stays
// within its bounds and the joined room keeps being found.
TEST_F(InterpreterTest, EndlessOwnJoinsNeverLeaveTheWindowTable) {
    QByteArray joins;
    // 33000 own joins to distinct rooms take the room count past 32767.
    for (int k = 0; k < 33000; ++k)
        joins += ":me!u@h JOIN :#room" + QByteArray::number(k) + "\r\n";
    room().ReceiveChunk(joins);
    EXPECT_GT(G().ChannelCount, 33000);
    EXPECT_EQ(room().RoomName(), "#r");
    // The first room stays at index 1 and is still found.
    EXPECT_EQ(FindChannelIndex("#r"), 1);
    feed(":bob!b@h JOIN :#r");
    // Lines for #r still reach its window.
    EXPECT_EQ(lastLine(), " bob has joined #r");
}

TEST_F(InterpreterTest, AnOverLongLineIsToldOnceWithItsSize) {
    const QByteArray piece(64 * 1024, 'x');
    // 48 pieces of 64 KiB, 3 MiB in all with no line end, are held back without being reported.
    for (int k = 0; k < 48; ++k)
        room().ReceiveChunk(piece);
    EXPECT_FALSE(paneText().contains("Dropped"));
    // The line is reported once it ends: 3145728 bytes plus "yz\r\n" gives 3145732.
    room().ReceiveChunk("yz\r\n:a!u@h PRIVMSG #r :still here\r\n");
    EXPECT_EQ(paneText().count("Dropped"), 1) << paneText().left(500).toStdString();
    EXPECT_TRUE(paneText().contains(" * Dropped a line of " + QString::number(48 * piece.size() + 4) +
                                    " bytes, longer than 1 MiB"));
    EXPECT_TRUE(paneText().contains("<a>  still here"));
}

// Private text that no conversation window can take is shown in the room pane
// as a conversation shows it.
TEST_F(InterpreterTest, PrivateTextPastTheThirtiethWindowIsShownInTheRoom) {
    // Thirty senders open thirty conversation windows.
    for (int k = 1; k <= 30; ++k)
        feed(QString(":nick%1!u@h PRIVMSG me :hello").arg(k));
    ASSERT_EQ(G().QueryCount, 30);
    // A thirty-first sender finds no window free and is shown in the room pane, with one blank
    // after the nick.
    feed(":late!u@h PRIVMSG me :are you there?");
    EXPECT_EQ(FindQueryIndex("late"), -1);
    EXPECT_EQ(lastLine(), " <late> are you there?");
}

// Private text without a sender nick: shown in the room pane as a conversation
// shows it, and no window opens.
const ShownLine kPrivateTextWithoutASenderNick[] = {
    {"FromTheServer", ":irc.server PRIVMSG me :maintenance at noon", " <irc.server> maintenance at noon"},
    {"WithoutPrefix", "PRIVMSG me :no prefix at all", " <> no prefix at all"},
    {"EmptyNick", ":!u@h PRIVMSG me :empty nick", " <!u@h> empty nick"},
};

class SenderlessPrivateTextTest : public InterpreterTest, public testing::WithParamInterface<ShownLine> {};

// Private text without a sender nick is shown in the room pane, and the query count stays 0 with
// nothing filed under an empty nick.
TEST_P(SenderlessPrivateTextTest, OpensNoWindow) {
    feed(GetParam().line);
    EXPECT_EQ(lastLine(), QString::fromUtf8(GetParam().shown)) << GetParam().line;
    EXPECT_EQ(G().QueryCount, 0);
    EXPECT_EQ(FindQueryIndex(""), -1);
}

// Instances named by RowName from each row.
INSTANTIATE_TEST_SUITE_P(, SenderlessPrivateTextTest, testing::ValuesIn(kPrivateTextWithoutASenderNick),
                         RowName());

TEST_F(InterpreterTest, PrivateTextWithoutASenderNickIsShownNowhereWithPrivateChatOff) {
    room().mnu_pm_yes->setChecked(true); // private chat off: shown nowhere, as a window would not open
    feed(":irc.server PRIVMSG me :unseen");
    EXPECT_FALSE(paneText().contains("unseen"));
}

} // namespace

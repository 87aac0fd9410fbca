// What `cmake --install` puts into a fresh prefix, as a desktop expects it: the
// program alone in bin/, its data files in share/tazmir-korvu/ where the
// installed program looks for them, and an AppStream entry that the validator
// accepts together with the menu entry and icon it names.
#include "platform/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(120000);
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

TEST(InstallLayoutTest, DataFilesSitWhereTheInstalledProgramLooks) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString prefix = root.filePath("prefix");
    const Outcome install =
        run(QStringLiteral(KORVU_CMAKE), {"--install", QStringLiteral(KORVU_BUILD_DIR), "--prefix", prefix});
    ASSERT_EQ(install.exitCode, 0) << install.output;

    const QString bin = QDir(prefix).filePath("bin");
    EXPECT_EQ(QDir(bin).entryList(QDir::Files), QStringList{"tazmir-korvu"});
    EXPECT_EQ(dataFolderFor(bin), QDir(prefix).filePath("share/tazmir-korvu"));
    EXPECT_TRUE(QFile::exists(QDir(dataFolderFor(bin)).filePath("send.wav")));

    const QString metainfo =
        QDir(prefix).filePath("share/metainfo/net.example.korvu.tazmirkorvu.metainfo.xml");
    ASSERT_TRUE(QFile::exists(metainfo));
    const Outcome entry = run("appstreamcli", {"validate", "--no-net", metainfo});
    EXPECT_EQ(entry.exitCode, 0) << entry.output;
    const Outcome tree = run("appstreamcli", {"validate-tree", "--no-net", prefix});
    EXPECT_EQ(tree.exitCode, 0) << tree.output;
}

} // namespace

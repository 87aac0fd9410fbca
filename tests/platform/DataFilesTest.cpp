// The program's data files are found from the build tree too: the test
// programs sit where the program does, one folder below build/.
#include "platform/DataFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(DataFilesTest, TheChimeIsFoundFromTheBuildTree) {
    EXPECT_TRUE(QFile::exists(programDataFile("send.wav"))) << programDataFile("send.wav").toStdString();
}

} // namespace

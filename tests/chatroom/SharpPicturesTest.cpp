// The room window's pictures at the screen's pixel ratio, so none is scaled up.
#include "fixtures/SharpPictures.h"
#include "chatroom/Channel.h"
#include "fixtures/ClientFixture.h"

namespace {

class SharpPicturesTest : public ClientTest {};

TEST_F(SharpPicturesTest, TheRoomWindowShowsItsPicturesAtTheScreenRatio) {
    expectPicturesAtScreenRatio(room());
}

} // namespace

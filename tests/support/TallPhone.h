// The tall phone that most pictures of the game are looked at on: 320 game
// units across make 459 pixels. A fixture with a stage size of its own takes
// it as OnTallPhone<Fixture>.
#pragma once

namespace support {

constexpr int TALL_PHONE_WIDTH = 459;   // stage pixels
constexpr int TALL_PHONE_HEIGHT = 814;  // stage pixels

template <class Fixture>
class OnTallPhone : public Fixture {
protected:
    OnTallPhone() {
        this->stageWidth = TALL_PHONE_WIDTH;
        this->stageHeight = TALL_PHONE_HEIGHT;
    }
};

}  // namespace support

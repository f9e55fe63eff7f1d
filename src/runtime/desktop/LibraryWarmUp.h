#pragma once
// Loads on workers the libraries that the game needs only once it is under
// way, while the main thread opens the window and draws: the GL driver's while
// the window opens (its loading is most of that: software GL and every GPU
// that Mesa drives share one large driver library, with the compiler it shades
// with), and the sound mixer's and the web's, which come with some sixty
// libraries between them, once the first picture is shown. Loading takes the
// loader's one lock, which the window's own set-up also needs: the later ones
// wait so as not to hold it back.

#include <thread>

namespace runtime::desktop {

class LibraryWarmUp {
public:
    // Starts the loading at once. Libraries that are not on this machine are
    // passed over: whoever needs one then loads it itself, as without this.
    LibraryWarmUp();
    // Waits for the workers; what they loaded stays loaded.
    ~LibraryWarmUp();
    // The first picture is on the screen: the mixer's and the web's libraries
    // are loaded now (once; later calls do nothing).
    void afterFirstPicture();
    LibraryWarmUp(const LibraryWarmUp&) = delete;
    LibraryWarmUp& operator=(const LibraryWarmUp&) = delete;

private:
    static void loadGlDriver();

    std::thread m_driver;
    std::thread m_later;
};

}  // namespace runtime::desktop

// Times a program's first picture as a player sees it, from outside: the
// program is started, and the time runs until one of its windows on the X
// display first holds a picture that is not of one colour (a window cleared
// to its background, or drawn black, is no picture yet). The X server's damage
// reports say when a window was drawn on; each report is answered by reading
// the window's pixels back. Then the program is stopped.
//
//   first_picture [--timeout SECONDS] PROGRAM [ARGUMENT ...]
//
// Prints "first_picture MS ms" and ends with status 0; ends with status 1,
// printing why, when no picture came within the time (30 s by default) or
// the program ended first, and with 2 on a wrong command line or no display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Windows come and go while they are looked at (and some take no damage
// record, such as input-only ones): such requests fail and are passed over.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// True when the window is shown and its pixels are not all of one colour.
bool holdsPicture(Display* p_display, Window p_window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(p_display, p_window, &attributes) == 0 || attributes.map_state != IsViewable ||
        attributes.width <= 0 || attributes.height <= 0) {
        return false;
    }
    XImage* image = XGetImage(p_display, p_window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < attributes.height && !varied; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            if (XGetPixel(image, x, y) != first) {
                varied = true;
                break;
            }
        }
    }
    XDestroyImage(image);
    return varied;
}

void stop(pid_t p_child) {
    kill(-p_child, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(p_child, nullptr, WNOHANG) == p_child) return;
        usleep(20'000);
    }
    kill(-p_child, SIGKILL);
    waitpid(p_child, nullptr, 0);
}

int usage() {
    std::fprintf(stderr, "usage: first_picture [--timeout SECONDS] PROGRAM [ARGUMENT ...]\n");
    return 2;
}

}  // namespace

int main(int p_argc, char** p_argv) {
    double timeoutMs = 30'000;
    int first = 1;
    if (first < p_argc && std::strcmp(p_argv[first], "--timeout") == 0) {
        if (first + 1 >= p_argc) return usage();
        timeoutMs = std::strtod(p_argv[first + 1], nullptr) * 1e3;
        first += 2;
    }
    if (first >= p_argc || !(timeoutMs > 0)) return usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_picture: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0) {
        std::fprintf(stderr, "first_picture: the X server reports no damage\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    // Every window made on the display from now on is seen.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double began = nowMs();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        setpgid(0, 0);
        execvp(p_argv[first], p_argv + first);
        std::fprintf(stderr, "first_picture: cannot start %s\n", p_argv[first]);
        _exit(127);
    }
    setpgid(child, child);

    std::map<Window, Damage> watched;
    auto watch = [&](Window p_window) {
        if (watched.count(p_window) != 0) return;
        watched[p_window] = XDamageCreate(display, p_window, XDamageReportNonEmpty);
        XSelectInput(display, p_window, SubstructureNotifyMask);
    };
    const int connection = ConnectionNumber(display);
    while (true) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                watch(event.xcreatewindow.window);
            } else if (event.type == DestroyNotify) {
                watched.erase(event.xdestroywindow.window);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                XDamageSubtract(display, damage->damage, None, None);
                if (holdsPicture(display, damage->drawable)) {
                    std::printf("first_picture %.1f ms\n", nowMs() - began);
                    std::fflush(stdout);
                    stop(child);
                    return 0;
                }
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "first_picture: the program ended before it showed a picture\n");
            return 1;
        }
        const double left = timeoutMs - (nowMs() - began);
        if (left <= 0) {
            std::fprintf(stderr, "first_picture: no picture within %.0f s\n", timeoutMs / 1e3);
            stop(child);
            return 1;
        }
        pollfd wait{connection, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left < 20 ? left : 20));
    }
}

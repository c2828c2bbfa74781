// Waits for the main window of a running cruce.exe, checks it, and closes it, for the tests of
// the installed and the portable program under Wine. Exits 0 when the window showed.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>

int main() {
    for (int i = 0; i < 300; ++i) {
        const HWND window = FindWindowW(L"CruceForm", L"Visualización del Cruce");
        if (window != nullptr && IsWindowVisible(window)) {
            RECT client;
            GetClientRect(window, &client);
            std::printf("found the main window, client area %ld x %ld\n", client.right,
                        client.bottom);
            PostMessageW(window, WM_CLOSE, 0, 0);
            return client.right > 0 && client.bottom > 0 ? 0 : 1;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no main window within 30 seconds\n");
    return 1;
}

// Timers on Win32: each a message-only window whose WM_TIMER reports that it fired, in
// whatever loop runs, a modal one included.
#include "window/win32/Platform.h"

namespace win::native {
namespace {

constexpr wchar_t kTickerClass[] = L"CruceTicker";
constexpr UINT_PTR kTickerId = 1;

LRESULT CALLBACK tickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTickerId) {
        if (auto* timer = reinterpret_cast<Timer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            report::timerFired(*timer);
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void Delete::operator()(Ticker* ticker) const {
    KillTimer(ticker->hwnd, kTickerId);
    DestroyWindow(ticker->hwnd);
    delete ticker;
}

Own<Ticker> createTicker(App& app, Timer& timer) {
    registerClass(app.instance, kTickerClass, tickerProc);
    Own<Ticker> ticker(new Ticker);
    ticker->hwnd = CreateWindowExW(0, kTickerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   app.instance, nullptr);
    SetWindowLongPtrW(ticker->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&timer));
    return ticker;
}

// A timer started again replaces its interval.
void startTicker(Ticker& ticker, int milliseconds) {
    SetTimer(ticker.hwnd, kTickerId, static_cast<UINT>(milliseconds), nullptr);
}

void stopTicker(Ticker& ticker) {
    KillTimer(ticker.hwnd, kTickerId);
}

}  // namespace win::native

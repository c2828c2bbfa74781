// Timers on Win32: each a message-only window whose WM_TIMER reports that it fired, in
// whatever loop runs, a modal one included.
#include "window/win32/Platform.h"

namespace win::native {
namespace {

constexpr wchar_t kTickerClass[] = L"CruceTicker";

// Each start is a timer of its own, its identifier the start's number, so that a WM_TIMER
// already queued for an earlier start says so: KillTimer leaves queued messages where they are.
LRESULT CALLBACK tickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        if (auto* timer = reinterpret_cast<Timer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            report::timerFired(*timer, static_cast<unsigned>(wParam));
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void Delete::operator()(Ticker* ticker) const {
    KillTimer(ticker->hwnd, ticker->id);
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

void startTicker(Ticker& ticker, int milliseconds, unsigned start) {
    stopTicker(ticker);
    ticker.id = start;
    SetTimer(ticker.hwnd, ticker.id, static_cast<UINT>(milliseconds), nullptr);
}

void stopTicker(Ticker& ticker) {
    if (ticker.id != 0) {
        KillTimer(ticker.hwnd, ticker.id);
        ticker.id = 0;
    }
}

}  // namespace win::native

// A timer: its handler run through the application at each interval while it runs.
#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/State.h"

namespace win {

Timer::Timer(Application& app, std::function<void()> onTick) : impl_(std::make_unique<Impl>()) {
    impl_->app = &app;
    impl_->onTick = std::move(onTick);
    impl_->native = native::createTicker(*app.impl().native, *this);
}

Timer::~Timer() = default;

void Timer::start(int milliseconds) {
    impl_->running = true;
    native::startTicker(*impl_->native, milliseconds, ++impl_->starts);
}

void Timer::stop() {
    impl_->running = false;
    native::stopTicker(*impl_->native);
}

bool Timer::isRunning() const {
    return impl_->running;
}

namespace report {

// A tick already on its way when the timer stopped, or started again, is dropped: a window
// system may have queued it before, and deliver it after, the latest start.
void timerFired(Timer& timer, unsigned start) {
    if (timer.impl().running && start == timer.impl().starts && timer.impl().onTick) {
        const std::function<void()> tick = timer.impl().onTick;
        timer.impl().app->handle(tick);
    }
}

}  // namespace report

}  // namespace win

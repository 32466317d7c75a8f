#pragma once
// A short wait that keeps the program alive: pending events (repaints,
// timers, input) go on being handled while it lasts.
namespace brivo {

// Waits until the clock, read in whole seconds, reaches now + n seconds;
// so the wait lasts between n - 1 and n seconds. Events are processed
// throughout, so a handler may run inside the caller's.
void WaitSeconds(int n);

} // namespace brivo

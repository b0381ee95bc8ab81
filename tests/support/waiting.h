// Tests that depend on time, on a machine busy with other work: a test
// waits for the state it expects (another process's answer, the window
// system's report, the program's own timer having run), looked at while the
// event loop runs, until a deadline far beyond any answer that comes; the
// failure then names the state that never came. Work is timed by the
// thread's own clock, which a busy machine does not stretch.
#pragma once

#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

namespace corvanel::test_support {

// Long enough for anything that answers at all, under the sanitizers on a
// machine with five times as much to run as it has cores.
inline constexpr std::chrono::milliseconds kPatience{60'000};
// The same, for Qt's waits that count milliseconds.
inline constexpr int kPatienceMs = static_cast<int>(kPatience.count());

// Whether `reached` came true, the event loop running meanwhile; if not,
// what never happened and, where `now` is given, how things stand instead.
inline testing::AssertionResult Reached(const std::function<bool()>& reached,
                                        const std::string& what,
                                        const std::function<std::string()>& now = {},
                                        std::chrono::milliseconds deadline = kPatience) {
  if (QTest::qWaitFor(reached, static_cast<int>(deadline.count()))) {
    return testing::AssertionSuccess();
  }
  testing::AssertionResult failure = testing::AssertionFailure()
                                     << "not within " << deadline.count() / 1000 << " s: " << what;
  if (now) failure << "; now " << now();
  return failure;
}

// The time this thread has spent working: what a step costs, whatever else
// the machine runs meanwhile.
inline std::chrono::nanoseconds ThreadWork() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace corvanel::test_support

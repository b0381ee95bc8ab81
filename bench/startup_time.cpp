// Start-up as a user meets it, measured from outside the program: from
// launching it to the first painted frame of its window, on the X server
// named by DISPLAY (scripts/startup_time.sh starts an Xvfb without a window
// manager). Every program given is measured the same way, in turns, over
// repeated runs; the first round warms the disk cache and is not counted.
//
//   corvanel_startup_time [--runs N] <program>...
//
// One run: launch the program, wait for its first top-level window of a
// real size to be mapped, then sample points across the window until they
// show what the window finally shows (settled: unchanged for a while). The
// first painted frame is the first sample that already matched; the
// program is then ended. Beside the time from launch, each run notes the
// processor time the program had used by then, all its threads together.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto kGiveUp = std::chrono::seconds(15);
// How long the sampled points must stay unchanged to count as settled.
constexpr auto kSettled = std::chrono::milliseconds(400);
constexpr auto kPollGap = std::chrono::microseconds(250);
// A top-level window at least this large is the program's window.
constexpr int kMinimumSide = 200;
constexpr int kGrid = 4;  // kGrid x kGrid sample points

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

std::vector<unsigned long> Sample(Display* display, Window window, int width, int height) {
  std::vector<unsigned long> pixels;
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      const int x = width * (2 * i + 1) / (2 * kGrid);
      const int y = height * (2 * j + 1) / (2 * kGrid);
      XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
      pixels.push_back(image != nullptr ? XGetPixel(image, 0, 0) : ~0ul);
      if (image != nullptr) XDestroyImage(image);
    }
  }
  return pixels;
}

// Processor time a process has run for, summed over its threads.
double CpuMilliseconds(pid_t pid) {
  double total = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    unsigned long long nanoseconds = 0;
    if (stat >> nanoseconds) total += static_cast<double>(nanoseconds) / 1e6;
  }
  return total;
}

struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Waits for the next event, or for a short while when none comes.
bool NextEvent(Display* display, XEvent& event) {
  if (XPending(display) == 0) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 1);
    if (XPending(display) == 0) return false;
  }
  XNextEvent(display, &event);
  return true;
}

struct Run {
  double wallMs;  // from launch to the first painted frame
  double cpuMs;   // processor time the program had used by then
};

// One run, or nothing when the program ended or showed no window in time.
std::optional<Run> MeasureOnce(Display* display, const std::string& program) {
  XSync(display, True);  // forget what earlier runs left behind

  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  // The program's messages would mix with the figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Child child;
  const Clock::time_point launched = Clock::now();
  const int spawned = posix_spawn(&child.pid, program.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    child.pid = -1;
    return std::nullopt;
  }

  Window window = 0;
  XWindowAttributes attributes{};
  while (window == 0) {
    if (Clock::now() - launched > kGiveUp || waitpid(child.pid, nullptr, WNOHANG) != 0) {
      return std::nullopt;
    }
    XEvent event;
    if (!NextEvent(display, event) || event.type != MapNotify || event.xmap.override_redirect) {
      continue;
    }
    if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 &&
        attributes.width >= kMinimumSide && attributes.height >= kMinimumSide) {
      window = event.xmap.window;
    }
  }

  struct Probe {
    Clock::time_point at;
    double cpuMs;
    std::vector<unsigned long> pixels;
  };
  std::vector<Probe> probes;
  Clock::time_point lastChange = Clock::now();
  while (Clock::now() - lastChange < kSettled) {
    if (Clock::now() - launched > kGiveUp) return std::nullopt;
    Probe probe{Clock::now(), CpuMilliseconds(child.pid),
                Sample(display, window, attributes.width, attributes.height)};
    if (probes.empty() || probe.pixels != probes.back().pixels) lastChange = probe.at;
    probes.push_back(std::move(probe));
    std::this_thread::sleep_for(kPollGap);
  }
  const std::vector<unsigned long>& settled = probes.back().pixels;
  const auto first = std::find_if(probes.begin(), probes.end(),
                                  [&](const Probe& p) { return p.pixels == settled; });
  return Run{Milliseconds(first->at - launched).count(), first->cpuMs};
}

struct Summary {
  double median, low, high, min, max;
};

Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    const double index = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(index);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (index - static_cast<double>(below));
  };
  return {at(0.5), at(0.25), at(0.75), values.front(), values.back()};
}

int Usage() {
  std::fprintf(stderr, "usage: corvanel_startup_time [--runs N] <program>...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      programs.emplace_back(argv[i]);
    }
  }
  if (programs.empty()) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display: run scripts/startup_time.sh\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<std::vector<double>> wall(programs.size());
  std::vector<std::vector<double>> cpu(programs.size());
  for (int round = 0; round <= runs; ++round) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const std::optional<Run> run = MeasureOnce(display, programs[p]);
      if (!run) {
        std::fprintf(stderr, "%s showed no painted window\n", programs[p].c_str());
        return 1;
      }
      if (round > 0) {
        wall[p].push_back(run->wallMs);
        cpu[p].push_back(run->cpuMs);
      }
    }
  }

  auto report = [&](const char* title, const std::vector<std::vector<double>>& times) {
    std::printf("%s, %d runs each: median (quartiles; range)\n", title, runs);
    std::vector<Summary> summaries;
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Summary s = Summarise(times[p]);
      summaries.push_back(s);
      std::printf("  %-40s %7.1f ms  (%.1f-%.1f; %.1f-%.1f)\n", programs[p].c_str(), s.median,
                  s.low, s.high, s.min, s.max);
    }
    for (std::size_t p = 1; p < programs.size(); ++p) {
      std::printf("  ratio of the medians, %s to %s: %.2f\n", programs[p].c_str(),
                  programs[0].c_str(), summaries[p].median / summaries[0].median);
    }
  };
  report("launch to first painted frame", wall);
  report("processor time used by the first painted frame", cpu);
  XCloseDisplay(display);
  return 0;
}

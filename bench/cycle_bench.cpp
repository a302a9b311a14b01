// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-cycle figures of the real window: start-up time and memory, the cycle
// rate of the running simulation beside the platform's floor (one background
// copy, one ShowFrame and one event pass per cycle), and the processor time a
// paused run takes. Run under Xvfb and on the offscreen platform by make bench.
#include <QApplication>
#include <QPainter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#include <memory>
#include <vector>

#include "display/frame.h"
#include "sim/run_loop.h"
#include "ui/classroom/classroom_view.h"
#include "ui/startup/program.h"
#include "ui/window/form1.h"
#include "ui/window/info_page.h"
#include "ui/window/raster_image.h"

namespace {

using namespace korvando;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Seconds since this process started, from the kernel's own bookkeeping.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  std::getline(stat, field, ')');  // skip pid and name, which may hold blanks
  for (int i = 0; i < 20; ++i) stat >> field;  // fields 3 .. 22: starttime
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream uptime("/proc/uptime");
  double now = 0;
  uptime >> now;
  return now - started;
}

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The running simulation at the start settings with the harmonic drive on.
double CycleRate(TForm1& form, int ms) {
  WaveMachine& m = form.Machine();
  double seconds = 0;
  double simTime = 0;
  QElapsedTimer clock;
  QTimer::singleShot(ms, &form, [&] {
    seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    simTime = m.SimTime;
    m.CommandEnde();
  });
  m.CommandAN();
  clock.start();
  RunSimulation(m, form);
  return simTime / m.TimeStep / seconds;
}

// The floor: what every cycle must do to show a frame, and nothing else.
double FloorRate(TForm1& form, const Raster& background, int ms) {
  QElapsedTimer clock;
  clock.start();
  long cycles = 0;
  FrameRenderer& renderer = form.Renderer();
  while (clock.elapsed() < ms) {
    renderer.FrameBitmap.Draw(0, 0, background);
    renderer.ShowFrame();
    form.PumpMessages();
    ++cycles;
  }
  return static_cast<double>(cycles) / (static_cast<double>(clock.nsecsElapsed()) * 1e-9);
}

// Processor time of a paused run, as a share of one core.
double PausedCpuShare(TForm1& form, int ms) {
  WaveMachine& m = form.Machine();
  double cpuStart = 0, cpuEnd = 0, wallStart = 0, wallEnd = 0;
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(100, &form, [&] { m.CommandStopp(); });
  QTimer::singleShot(300, &form, [&] {
    cpuStart = CpuSeconds();
    wallStart = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  });
  QTimer::singleShot(300 + ms, &form, [&] {
    cpuEnd = CpuSeconds();
    wallEnd = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    m.CommandEnde();
  });
  m.CommandAN();
  RunSimulation(m, form);
  return (cpuEnd - cpuStart) / (wallEnd - wallStart);
}

// Steady speed at `rate` cycles per second for `ms` of wall time, harmonic
// drive on: simulated time per wall second against TimeStep × rate, and the
// processor time as a share of one core.
struct SteadyFigures {
  double speedRatio;
  double cpuShare;
  double framesPerSecond = 0;
};

// Counts the frames handed to the animation area, whole or by their changes.
struct FrameCounter : FrameSink {
  explicit FrameCounter(FrameRenderer& renderer) : renderer(renderer), next(renderer.Sink()) {
    renderer.SetFrameSink(this);
  }
  ~FrameCounter() override { renderer.SetFrameSink(next); }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;
  void ShowFrameBitmap(const Raster& frame) override {
    ++frames;
    next->ShowFrameBitmap(frame);
  }
  void ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) override {
    ++frames;
    next->ShowFrameChanges(frame, changed);
  }
  FrameRenderer& renderer;
  FrameSink* next;
  long frames = 0;
};

SteadyFigures SteadySpeed(TForm1& form, ClassroomView& view, long rate, int ms) {
  WaveMachine& m = form.Machine();
  view.SetCycleRate(rate);
  FrameCounter counter(form.Renderer());
  long framesStart = 0, framesEnd = 0;
  double simStart = 0, simEnd = 0, cpuStart = 0, cpuEnd = 0, wallStart = 0, wallEnd = 0;
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(500, &form, [&] {  // after the start has settled
    simStart = m.SimTime;
    framesStart = counter.frames;
    cpuStart = CpuSeconds();
    wallStart = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  });
  QTimer::singleShot(500 + ms, &form, [&] {
    simEnd = m.SimTime;
    framesEnd = counter.frames;
    cpuEnd = CpuSeconds();
    wallEnd = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    m.CommandEnde();
  });
  m.CommandAN();
  RunSimulation(m, form);
  view.SetCycleRate(0);
  const double wall = wallEnd - wallStart;
  return {(simEnd - simStart) / wall / (m.TimeStep * static_cast<double>(rate)), (cpuEnd - cpuStart) / wall,
          static_cast<double>(framesEnd - framesStart) / wall};
}

// The floor of showing frames at 60 Hz: the cheapest honest one-copy window,
// an opaque window of the same size that draws a frame-sized image 1 : 1 into
// its device pixels once per refresh and does nothing else (no background is
// erased before the paint); its processor time as a share of one core.
class OneCopyWindow final : public QWidget {
 public:
  OneCopyWindow(QSize device, double dpr) : image_(device, QImage::Format_RGB32) {
    image_.fill(Qt::gray);
    image_.setDevicePixelRatio(dpr);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

double OneCopyFloor(QSize windowSize, QSize frameSize, int ms) {
  OneCopyWindow window(frameSize, static_cast<double>(frameSize.width()) / windowSize.width());
  window.resize(windowSize);
  window.show();
  QTimer refresh;
  refresh.setTimerType(Qt::PreciseTimer);
  refresh.setInterval(1000 / 60);
  QObject::connect(&refresh, &QTimer::timeout, &window, [&] { window.repaint(); });
  refresh.start();
  // An event loop of its own, asleep between the refreshes.
  const auto runFor = [](int duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
  };
  runFor(500);
  const double cpuStart = CpuSeconds();
  QElapsedTimer clock;
  clock.start();
  runFor(ms);
  const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  return (CpuSeconds() - cpuStart) / wall;
}

// The steady speed at zoom z against the one-copy floor of the same size,
// `rounds` times in turn, 5 s each: the medians of the steady speed's CPU,
// its frames per second, the floor's CPU and the ratio of each pair.
struct FloorFigures {
  double zoom, cpu, framesPerSecond, floor, ratio;
  int rounds;
};

FloorFigures SteadyAgainstFloor(TForm1& form, ClassroomView& view, double z, int rounds) {
  view.SetZoom(z);
  form.resize(qRound(1010 * z) + 40, qRound(689 * z) + 40);
  form.PumpMessages();
  std::vector<double> cpu, frames, floor, ratio;
  for (int round = 0; round < rounds; ++round) {
    const SteadyFigures f = SteadySpeed(form, view, 2000, 5000);
    const QSize area = form.PaintBox1->size();
    const double dpr = form.devicePixelRatioF();
    floor.push_back(OneCopyFloor(area, QSize(qRound(area.width() * dpr), qRound(area.height() * dpr)), 5000));
    cpu.push_back(f.cpuShare);
    frames.push_back(f.framesPerSecond);
    ratio.push_back(cpu.back() / floor.back());
  }
  return {z, Median(cpu), Median(frames), Median(floor), Median(ratio), rounds};
}

void PrintFloorFigures(const std::string& platform, const FloorFigures& f) {
  std::printf("[%s] steady speed at zoom %g: CPU %.1f %% of a core, %.1f frames/s; one-copy 60 Hz floor of the same "
              "size %.1f %%; ratio %.2f  (medians of %d rounds of 5 s each, in turn)\n",
              platform.c_str(), f.zoom, f.cpu * 100, f.framesPerSecond, f.floor * 100, f.ratio, f.rounds);
}

// One busy process per core, for as long as it lives.
class CpuHog {
 public:
  explicit CpuHog(int processes) {
    for (int i = 0; i < processes; ++i) {
      auto& p = hogs_.emplace_back(std::make_unique<QProcess>());
      p->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
      p->waitForStarted();
    }
  }
  ~CpuHog() {
    for (auto& p : hogs_) {
      p->kill();
      p->waitForFinished();
    }
  }

 private:
  std::vector<std::unique_ptr<QProcess>> hogs_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const std::string platform = QApplication::platformName().toStdString();

  Program program;
  TForm1& form = program.Window();
  ClassroomView* view = &program.View();
  form.show();
  while (!form.FormActivated()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double startup = SecondsSinceProcessStart();
  const double resident = ResidentMiB();

  form.Panel7->hide();  // as "Simulation" does
  form.PumpMessages();

  // "--steady-zoom Z": only the steady speed at zoom Z against its floor,
  // for trying a change or under a profiler.
  const QStringList arguments = QApplication::arguments();
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--steady-zoom")); at >= 0 && at + 1 < arguments.size()) {
    PrintFloorFigures(platform, SteadyAgainstFloor(form, *view, arguments[at + 1].toDouble(), 3));
    return 0;
  }
  const Raster background = RasterFromImage(QImage(QStringLiteral(":/background.png")));

  constexpr int Runs = 5;
  constexpr int RunMs = 1000;
  std::vector<double> cycle, floor, ratio;
  for (int run = 0; run < Runs; ++run) {
    cycle.push_back(CycleRate(form, RunMs));
    floor.push_back(FloorRate(form, background, RunMs));
    ratio.push_back(cycle.back() / floor.back());
  }
  const double paused = PausedCpuShare(form, 3000);

  // The plain loop with the lab view on (its readouts ten times a second, the
  // trace recorded every cycle) against it off, in turn.
  std::vector<double> labOff, labOn, labRatio;
  for (int run = 0; run < Runs; ++run) {
    labOff.push_back(CycleRate(form, RunMs));
    view->SetLab(true);
    labOn.push_back(CycleRate(form, RunMs));
    view->SetLab(false);
    labRatio.push_back(labOn.back() / labOff.back());
  }

  // Steady speed at 2000 cycles per second, 10 s each: alone, beside one busy
  // process per core, and (below) at zoom 2.
  constexpr long Rate = 2000;
  constexpr int SteadyMs = 10000;
  const SteadyFigures steady = SteadySpeed(form, *view, Rate, SteadyMs);
  SteadyFigures loaded{};
  {
    const CpuHog hog(QThread::idealThreadCount());
    loaded = SteadySpeed(form, *view, Rate, SteadyMs);
  }

  // The same at zoom 2, in a window large enough to show the whole frame;
  // the floor copies the background at that scale.
  constexpr double Zoom = 2.0;
  form.resize(2100, 1500);
  view->SetZoom(Zoom);
  form.PumpMessages();
  const Raster zoomedBackground = ScaledBackground(Zoom * form.devicePixelRatioF());
  std::vector<double> zoomCycle, zoomFloor, zoomRatio;
  for (int run = 0; run < Runs; ++run) {
    zoomCycle.push_back(CycleRate(form, RunMs));
    zoomFloor.push_back(FloorRate(form, zoomedBackground, RunMs));
    zoomRatio.push_back(zoomCycle.back() / zoomFloor.back());
  }
  const SteadyFigures zoomedSteady = SteadySpeed(form, *view, Rate, SteadyMs);

  // The steady speed against the one-copy floor of the same size, at zoom 1,
  // 2 and 4, each measured in turn in this run.
  std::vector<FloorFigures> floors;
  for (const double z : {1.0, 2.0, 4.0}) floors.push_back(SteadyAgainstFloor(form, *view, z, 3));

  std::printf("[%s] start-up: window with its first frame after %.0f ms, resident memory %.1f MiB\n",
              platform.c_str(), startup * 1000, resident);
  std::printf("[%s] cycle rate: %.0f cycles/s, limit: %.0f cycles/s, ratio: %.2f  (medians of %d runs of %d ms)\n",
              platform.c_str(), Median(cycle), Median(floor), Median(ratio), Runs, RunMs);
  std::printf("[%s] cycle rate at zoom %.0f: %.0f cycles/s, limit: %.0f cycles/s, ratio: %.2f  (medians of %d runs of %d ms)\n",
              platform.c_str(), Zoom, Median(zoomCycle), Median(zoomFloor), Median(zoomRatio), Runs, RunMs);
  std::printf("[%s] paused CPU: %.2f %% of a core over 3 s\n", platform.c_str(), paused * 100);
  std::printf("[%s] cycle rate with the lab view: %.0f cycles/s, without: %.0f cycles/s, ratio: %.2f  (medians of %d "
              "runs of %d ms each, in turn)\n",
              platform.c_str(), Median(labOn), Median(labOff), Median(labRatio), Runs, RunMs);
  const auto printSteady = [&](const char* what, const SteadyFigures& f) {
    std::printf("[%s] steady speed %ld cycles/s%s: simulated time %.3f of TimeStep x N per wall second, CPU %.1f %% "
                "of a core (%d s)\n",
                platform.c_str(), Rate, what, f.speedRatio, f.cpuShare * 100, SteadyMs / 1000);
  };
  printSteady("", steady);
  printSteady(", one busy process per core beside it", loaded);
  printSteady(", zoom 2", zoomedSteady);
  for (const FloorFigures& f : floors) PrintFloorFigures(platform, f);
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and ending the X session, and the tools that drive it.
#include "x_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <cmath>
#include <csignal>

namespace korvando::e2e {

namespace {

// Runs a private X display for one test, starts a window manager and the program on it, and drives
// both through command-line X tools. The constructor brings up the display, then the environment
// that the later children inherit, then the window manager; StartProgram needs all three.
// FindWindow stores the window id that clicks, drags and pictures refer to, so it has to succeed
// before they are used. Input goes out through Run, while pictures come back as images in which
// BallRow looks for this fill colour.
constexpr QRgb BallBrush = 0xFFFFFFAA;  // RGB(255, 255, 170)

// Asks politely first and kills only after two seconds. Waiting after each request lets QProcess
// collect the ended child, so one call takes about four seconds at worst.
void Stop(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(2000)) {
    p.kill();
    p.waitForFinished(2000);
  }
}

}  // namespace

XSession::XSession(QSize screen) {
  // Xvfb picks a free display itself and writes its number to the pipe.
  xvfb_.setProgram(QStringLiteral("Xvfb"));
  // Descriptor 1 is standard output, which QProcess captures, so the display number can be read
  // below. The default size gives the screen "1280x1024x24"; QuickShot relies on that depth.
  xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
  xvfb_.start();
  // On a timeout display_ stays empty, which StartProgram later reports as failure. A reply of
  // "99" becomes ":99".
  if (xvfb_.waitForReadyRead(10000)) {
    display_ = QStringLiteral(":") + QString::fromLatin1(xvfb_.readLine()).trimmed();
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  // An inherited platform choice such as "offscreen" would keep the program off this display.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
  // The program's default language, whatever the machine's settings.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
  // LANG has the lowest rank among the locale variables, so it counts only because the loop above
  // removed those that override it.
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  // Also the session's stored environment: StartProgram and both picture methods read it back from
  // here.
  windowManager_.setProcessEnvironment(env);
  windowManager_.setProgram(QStringLiteral("openbox"));
  windowManager_.setArguments({QStringLiteral("--sm-disable")});
  windowManager_.start();
  // This says only that the process runs, not that it manages windows yet, hence the polling
  // below.
  windowManager_.waitForStarted(5000);
  // The window manager is ready once it has claimed the root window.
  QElapsedTimer t;
  t.start();
  // A loaded machine may take its time.
  while (t.elapsed() < 15000 &&
         !Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
              .contains(QStringLiteral("window id"))) {
    QThread::msleep(50);
  }
}

// Clients go before the server: with Xvfb stopped first, the program and the window manager would
// lose their connection instead of ending on request.
XSession::~XSession() {
  Stop(program_);
  Stop(windowManager_);
  Stop(xvfb_);
}

bool XSession::StartProgram(const QStringList& arguments, const QStringList& environment) {
  if (display_.isEmpty()) return false;
  QString binary = qEnvironmentVariable("KORVANDO_BINARY");
  if (binary.isEmpty()) binary = QStringLiteral(KORVANDO_BINARY_DEFAULT);
  QProcessEnvironment env = windowManager_.processEnvironment();
  // Splits at the first equals sign only, so "OPTS=a=b" sets OPTS to "a=b". An entry replaces a
  // session variable of the same name.
  for (const QString& setting : environment) env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  program_.setProcessEnvironment(env);
  program_.setProgram(binary);
  program_.setArguments(arguments);
  program_.start();
  if (!program_.waitForStarted(5000)) return false;
  return FindWindow();
}

bool XSession::FindWindow() {
  // One clock limits the search and the waits after it, so a window found late leaves less time
  // for maximizing.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 10000) {
    // The window's title: "Korvando", or "<file> – Korvando" once a file is open.
    const QString ids = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--name"), QStringLiteral("(^| – )Korvando$")},
                            2000);
    if (!ids.trimmed().isEmpty()) {
      // xdotool prints one id per line; the first match is taken when several windows fit.
      window_ = ids.split('\n', Qt::SkipEmptyParts).first().trimmed();
      // Managed by the window manager once it has maximized the window; one
      // that it took over late is asked once more.
      auto maximized = [&] {
        return Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window_, QStringLiteral("_NET_WM_STATE")})
            .contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"));
      };
      while (t.elapsed() < 10000 && !maximized()) QThread::msleep(50);
      if (!maximized()) {
        Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window_, QStringLiteral("-b"),
                                       QStringLiteral("add,maximized_vert,maximized_horz")});
        // The request gets five seconds of its own, and the width check below then counts from
        // this restart too.
        t.restart();
        while (t.elapsed() < 5000 && !maximized()) QThread::msleep(50);
      }
      // ... and has given it the screen's width (a loaded machine may take a while).
      const QString screen = Run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
      // Cuts the number out of a line like "Width: 1280": all after the label, then up to the
      // line's end, trimmed. Both widths are cut the same way, so they can be compared as text.
      const QString width = screen.section(QStringLiteral("Width:"), 1).section('\n', 0, 0).trimmed();
      while (t.elapsed() < 10000 && Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window_})
                                            .section(QStringLiteral("Width:"), 1)
                                            .section('\n', 0, 0)
                                            .trimmed() != width) {
        QThread::msleep(50);
      }
      QThread::msleep(300);  // the first frames and the first painting
      return true;
    }
    QThread::msleep(50);
  }
  return false;
}

// Reading empties QProcess's buffer, so a second call returns only what arrived after the first.
QString XSession::ProgramErrors() { return QString::fromLocal8Bit(program_.readAllStandardError()); }

bool XSession::ProgramRunning() const { return program_.state() != QProcess::NotRunning; }

std::optional<int> XSession::WaitForExit(int ms) {
  // The state is checked first because waitForFinished also returns false for a process that has
  // already ended.
  if (program_.state() != QProcess::NotRunning && !program_.waitForFinished(ms)) return std::nullopt;
  // A program that crashed or was killed by a signal has no meaningful exit code, so it gives
  // none, just as a timeout does.
  if (program_.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return program_.exitCode();
}

QString XSession::WindowName() {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window_}).trimmed();
}

void XSession::Signal(int signal) {
  // Without a running process the id is 0, and kill(0, ...) would signal the test's own process
  // group.
  if (program_.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(program_.processId()), signal);
}

void XSession::Click(int x, int y, int button) {
  Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window_,
                                  QString::number(x), QString::number(y), QStringLiteral("click"),
                                  QString::number(button)});
  // xdotool returns once the input is sent, not when the program has handled it; the pause gives
  // it time to react.
  QThread::msleep(120);
}

void XSession::Drag(QPoint from, const QList<QPoint>& path, int stepMs) {
  const auto move = [&](QPoint p) {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(p.x()), QString::number(p.y())});
  };
  // The pointer has to be in place before the press. The button then stays down in the X server
  // between the separate xdotool runs, until the release.
  move(from);
  Run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
  for (const QPoint p : path) {
    QThread::msleep(stepMs);
    move(p);
  }
  // The last point gets its pause too: ten points at 20 ms take at least 220 ms, plus the time to
  // start each tool.
  QThread::msleep(stepMs);
  Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
  QThread::msleep(120);
}

void XSession::Key(const QString& keys, int repeat) {
  // To the focused window: keys sent to a named window arrive as synthetic
  // events, which Qt ignores.
  Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--repeat"), QString::number(repeat),
                                  QStringLiteral("--delay"), QStringLiteral("5"), keys},
      60000);
  QThread::msleep(120);
}

QImage XSession::Shot() {
  QProcess import;
  QProcessEnvironment env = windowManager_.processEnvironment();
  import.setProcessEnvironment(env);
  import.start(QStringLiteral("import"), {QStringLiteral("-window"), window_, QStringLiteral("png:-")});
  import.waitForFinished(10000);
  // When no picture arrives, the result is a null image.
  return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QString XSession::Keep(const QImage& shot, const QString& name) const {
  const QString dir = QStringLiteral(KORVANDO_SHOT_DIR);
  QDir().mkpath(dir);
  // A parameterised test's name holds a slash.
  const QString path = dir + QStringLiteral("/") + QString(name).replace(u'/', u'_') + QStringLiteral(".png");
  shot.save(path);
  return path;
}

// xwd writes the window's pixels raw: quick to take, with a header of 25
// big-endian words. Only the 32-bit true-colour layout of an Xvfb screen of
// depth 24 is read.
QImage XSession::QuickShot() {
  QProcess xwd;
  xwd.setProcessEnvironment(windowManager_.processEnvironment());
  xwd.start(QStringLiteral("xwd"), {QStringLiteral("-silent"), QStringLiteral("-id"), window_});
  xwd.waitForFinished(10000);
  const QByteArray data = xwd.readAllStandardOutput();
  auto word = [&](int i) {
    // Puts the bytes together by hand so that the result doesn't depend on the host's byte order;
    // unsigned bytes avoid sign extension.
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData()) + 4 * i;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
  };
  // 25 words of 4 bytes: nothing in the header may be read before this check.
  if (data.size() < 100) return {};
  const quint32 headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7),
                bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
  // The pixels follow the header and a table of 12-byte colour entries: a header of 107 bytes and
  // 256 colours put them at 107 + 3072 = 3179.
  const qsizetype start = headerSize + 12 * colours;
  // Byte order 0 means least significant byte first. The size check rejects a dump that was cut
  // short, before the image reads past its end.
  if (bitsPerPixel != 32 || byteOrder != 0 || data.size() < start + qsizetype(bytesPerLine) * height) return {};
  QImage image(reinterpret_cast<const uchar*>(data.constData() + start), int(width), int(height), int(bytesPerLine),
               QImage::Format_RGB32);
  // The image above only borrows the bytes of `data`, which goes away on return; the copy owns its
  // pixels.
  return image.copy();
}

QString XSession::Run(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  if (!p.waitForFinished(timeoutMs)) {
    // A tool that hangs is ended, and whatever it had printed is still returned. One that can't
    // start yields an empty string, which the polling loops take as "not yet".
    p.kill();
    p.waitForFinished(1000);
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

std::optional<double> BallRow(const QImage& shot, int i, double zoom) {
  // Balls stand 15 pixels apart behind a margin of 8: pendulum 10 at zoom 1.5 is looked for in
  // column 158 × 1.5 = 237.
  const int column = static_cast<int>(std::lround((8 + 15 * i) * zoom));
  // A null image has width 0, so a failed shot also ends here.
  if (column >= shot.width()) return std::nullopt;
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(8 * zoom); y < 408 * zoom && y < shot.height(); ++y) {
    // pixel() reports full alpha for RGB32 images, so the whole value can be compared with
    // BallBrush.
    if (shot.pixel(column, y) == BallBrush) {
      sum += y;
      ++n;
    }
  }
  if (n == 0) return std::nullopt;
  // Example: a ball centred on row 208 fills rows 204 to 211, whose mean is 207.5.
  return sum / n + 0.5;  // the fill spans rows centre − 4 … centre + 3
}

}  // namespace korvando::e2e

// SPDX-License-Identifier: GPL-3.0-or-later
// The signals caught and handed to the event loop through a socket pair.
#include "ui/startup/end_on_signal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace korvando {

namespace {

constexpr std::array Caught{SIGTERM, SIGINT, SIGHUP};

// The handler may only do what is safe in a signal handler: it writes one
// byte into a socket the event loop watches.
int wakeFds[2] = {-1, -1};

extern "C" void WriteWakeByte(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &byte, 1);
  errno = saved;
}

}  // namespace

EndOnSignal::EndOnSignal(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeFds) != 0) {
    std::perror("korvando: socketpair");
    return;
  }
  notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndOnSignal::Arrived);
  struct sigaction action = {};
  action.sa_handler = WriteWakeByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : Caught) ::sigaction(signal, &action, nullptr);
}

EndOnSignal::~EndOnSignal() {
  if (notifier_ == nullptr) return;
  // From here on a signal ends the program the default way again.
  for (const int signal : Caught) std::signal(signal, SIG_DFL);
  delete notifier_;
  ::close(wakeFds[0]);
  ::close(wakeFds[1]);
  wakeFds[0] = wakeFds[1] = -1;
}

void EndOnSignal::Arrived() {
  // Every byte is read, so a second signal before the end does not wake the
  // loop again and again.
  std::array<char, 64> bytes;
  while (::read(wakeFds[1], bytes.data(), bytes.size()) > 0) {
  }
  if (end_) end_();
}

}  // namespace korvando

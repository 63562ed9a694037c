/*
 * Points standard error at /dev/null and later back at a saved duplicate; the descriptor belongs
 * to the whole process, so other threads fall silent too.
 */
#include "platform/system/quiet.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

Quiet::Quiet() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Quiet::~Quiet() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace platform

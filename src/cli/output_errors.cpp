#include "cli/output_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

void OccupyClosedStandardStreams() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
            const int opened = open("/dev/null", O_RDONLY);
            if (opened >= 0 && opened != descriptor) {
                dup2(opened, descriptor);
                close(opened);
            }
        }
    }
}

bool FinishOutput(bool written, std::FILE* out, std::FILE* messages) {
    // A report that stopped for another reason than its output (a date it could not compute)
    // did not fail to write: nothing is said about the output.
    if (!written && std::ferror(out) == 0) {
        std::fclose(out);
        return false;
    }
    int error = written ? 0 : errno;
    if (std::fflush(out) != 0 && error == 0) {
        error = errno;
    }
    if (std::ferror(out) != 0 && error == 0) {
        error = EIO;
    }
    if (std::fclose(out) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && written) {
        return true;
    }
    std::fprintf(messages, "tidewell-info: cannot write output: %s\n",
                 std::strerror(error != 0 ? error : EIO));
    return false;
}

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Format.h"

namespace rtl {

// The lock comes before the truncation, so a file that another holds is refused
// without losing its content.
TFileStream::TFileStream(const std::string& fileName)
{
    FHandle = ::open(fileName.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (FHandle >= 0 && (::flock(FHandle, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(FHandle, 0) != 0)) {
        ::close(FHandle);
        FHandle = -1;
    }
    if (FHandle < 0)
        throw EFCreateError(Format("Cannot create file %s", fileName));
}

TFileStream::~TFileStream()
{
    ::close(FHandle);
}

// Writes all of the buffer, across short writes; a refused write (a full disk)
// raises EWriteError rather than losing the rest silently.
long TFileStream::Write(const void* data, long count)
{
    const char* bytes = static_cast<const char*>(data);
    long written = 0;
    while (written < count) {
        const ssize_t n = ::write(FHandle, bytes + written, static_cast<size_t>(count - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw EWriteError("Stream write error");
        written += n;
    }
    return written;
}

}  // namespace rtl

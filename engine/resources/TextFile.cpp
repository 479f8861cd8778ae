/*
 * Turns a path and a byte cap into either the file's whole text or a phrase saying why there is
 * none. ReadTextFile examines the path by name, opens it, then examines the open descriptor again,
 * because the name may lead elsewhere by then. The size taken from the descriptor fixes the
 * buffer, and a one-byte probe after a full read tells whether the file still ends there. From the
 * open on, each way out closes the descriptor by hand, so a new return must do the same.
 */
#include "engine/resources/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string KindOf(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
            return "is a directory";
        case file_type::fifo:
            return "is a named pipe";
        case file_type::socket:
            return "is a socket";
        case file_type::block:
        case file_type::character:
            return "is a device";
        case file_type::not_found:
            return "does not exist";
        default:
            return "is not a regular file";
    }
}

std::string OverLimit(std::uintmax_t size, std::uintmax_t limit) {
    return "is " + std::to_string(size) + " bytes, over the limit of " + std::to_string(limit);
}

}  // namespace

TextFileRead ReadTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    TextFileRead read;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A missing file can set the error too; it goes on to KindOf, which words it as "does not
    // exist".
    if (error && status.type() != std::filesystem::file_type::not_found) {
        read.Error = "cannot be examined: " + error.message();
        return read;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        read.Error = KindOf(status.type());
        return read;
    }
    // O_NONBLOCK: if the name was swapped for a FIFO since the check, the open still returns at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.Error = std::string("cannot be opened: ") + std::strerror(errno);
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        read.Error = "is not a regular file";
        return read;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        read.Error = OverLimit(static_cast<std::uintmax_t>(info.st_size), maxBytes);
        return read;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    const auto readSome = [&](char* at, std::size_t room) {
        ssize_t got = 0;
        // A signal that interrupts the read before any byte arrives is no failure, so the call is
        // repeated.
        do {
            got = ::read(fd, at, room);
        } while (got < 0 && errno == EINTR);
        return got;
    };
    // read may deliver less than was asked for; each pass continues at the first unfilled byte.
    while (done < text.size()) {
        const ssize_t got = readSome(text.data() + done, text.size() - done);
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    // A file that grew after its size was taken is not the file that was checked against the cap.
    char extra = 0;
    // Zero means the end of the file is still where fstat put it. An empty file skips the loop,
    // gets zero here and yields an empty text, which still counts as success.
    const ssize_t more = done == text.size() ? readSome(&extra, 1) : 0;
    if (more != 0) {
        // The message is built before the close, which could overwrite errno.
        read.Error =
            more < 0 ? std::string("cannot be read: ") + std::strerror(errno) : "changed while it was read";
        ::close(fd);
        return read;
    }
    ::close(fd);
    text.resize(done);
    read.Text = std::move(text);
    return read;
}

}  // namespace engine

/*
 * Wraps an iconv handle that one object owns and closes. ConvertOne converts a small piece into
 * limited room, while ConvertAll converts a whole text and puts a replacement where the input
 * cannot be converted. Both use Reset so that no shift state carries over between calls.
 */
#include "platform/rtl/Iconv.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace rtl {

IconvConverter::IconvConverter(const std::string& to, const std::string& from)
    : FHandle(iconv_open(to.c_str(), from.c_str()))
{
}

IconvConverter::~IconvConverter()
{
    if (Valid())
        iconv_close(FHandle);
}

IconvConverter::IconvConverter(IconvConverter&& other) noexcept
    : FHandle(std::exchange(other.FHandle, InvalidHandle()))
{
}

// After the swap, other's destructor closes the handle this object held before.
IconvConverter& IconvConverter::operator=(IconvConverter&& other) noexcept
{
    std::swap(FHandle, other.FHandle);
    return *this;
}

void IconvConverter::Reset() const
{
    iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
}

std::size_t IconvConverter::ConvertOne(const char* in, std::size_t size, std::size_t room,
                                       std::string& out) const
{
    char buffer[16];
    char* input = const_cast<char*>(in);
    std::size_t inputLeft = size;
    char* output = buffer;
    std::size_t outputLeft = std::min(room, sizeof buffer);
    iconv(FHandle, &input, &inputLeft, &output, &outputLeft);
    Reset();
    // Progress is judged by the output written, not by iconv's result: 0 means that nothing was
    // produced, for instance because the character needs more than room.
    if (output == buffer)
        return 0;
    out.append(buffer, static_cast<std::size_t>(output - buffer));
    return size - inputLeft;
}

std::string IconvConverter::ConvertAll(const std::string& in, const std::string& replacement,
                                       std::size_t (*skip)(const char*, std::size_t)) const
{
    std::string result;
    char buffer[256];
    char* input = const_cast<char*>(in.data());
    std::size_t inputLeft = in.size();
    Reset();
    while (inputLeft > 0) {
        char* output = buffer;
        std::size_t outputLeft = sizeof buffer;
        const std::size_t rc = iconv(FHandle, &input, &inputLeft, &output, &outputLeft);
        // Saved at once, since append may change errno.
        const int error = errno;
        result.append(buffer, static_cast<std::size_t>(output - buffer));
        // E2BIG only means that the buffer is full; it has just been emptied, so conversion goes
        // on.
        if (rc != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        result += replacement;
        // skip must return at least 1, or the loop would meet the same bytes again; min keeps it
        // inside the input.
        const std::size_t skipped = std::min(inputLeft, skip(input, inputLeft));
        input += skipped;
        inputLeft -= skipped;
        Reset();
    }
    return result;
}

}  // namespace rtl

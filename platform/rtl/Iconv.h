// A conversion descriptor of iconv that is closed with its owner.
#pragma once

#include <iconv.h>
#include <string>

namespace rtl {

class IconvConverter {
public:
    IconvConverter() = default;
    // Invalid() when iconv knows neither of the two names.
    IconvConverter(const std::string& to, const std::string& from);
    ~IconvConverter();
    IconvConverter(IconvConverter&& other) noexcept;
    IconvConverter& operator=(IconvConverter&& other) noexcept;
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool Valid() const { return FHandle != InvalidHandle(); }

    // Converts the first character of in, given at most `room` bytes for its
    // converted form (the size of one target unit stops iconv after one
    // character); appends that form to out and returns the bytes it used, 0 when
    // they are no character of the source set or have no form in the target set.
    std::size_t ConvertOne(const char* in, std::size_t size, std::size_t room,
                           std::string& out) const;
    // Converts the whole text; a character that cannot be converted becomes
    // `replacement`, and `skip` bytes of the input are passed over for it.
    std::string ConvertAll(const std::string& in, const std::string& replacement,
                           std::size_t (*skip)(const char* in, std::size_t size)) const;

private:
    static iconv_t InvalidHandle() { return reinterpret_cast<iconv_t>(-1); }
    void Reset() const;
    iconv_t FHandle = InvalidHandle();
};

}  // namespace rtl

#pragma once
// What every fuzz harness shares: a check that stops the run with a message
// when a promised property does not hold, and a reader that splits one input
// into several texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);                           \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// Takes an input apart: a byte, a number, or a text up to the next NUL.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    unsigned char Byte()
    {
        if (rest_.empty()) return 0;
        unsigned char b = static_cast<unsigned char>(rest_[0]);
        rest_.remove_prefix(1);
        return b;
    }

    std::size_t Number() { return static_cast<std::size_t>(Byte()) | static_cast<std::size_t>(Byte()) << 8; }

    std::string_view Text()
    {
        std::size_t end = rest_.find('\0');
        std::string_view t = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return t;
    }

private:
    std::string_view rest_;
};

// Fuzzes text to real and text to integer. The first byte picks the decimal separator, the
// rest is the text. For every input: no crash and no sanitizer report; a text is accepted
// exactly when it follows the grammar; an accepted real is the single nearest to the text's
// decimal value (glibc's strtof, which rounds correctly, is the reference), or the overflow
// error when that is beyond single range; a refusal's message holds the whole text.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/Errors.h"
#include "convert/NumberText.h"

namespace {

constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B'};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// The grammar, read once more independently: spaces, sign, digits with at most one separator
// and at least one digit, an exponent with at least one digit, spaces. On a match, the text in
// the C locale's form, for strtof.
bool realGrammar(std::string_view text, const std::string& sep, std::string& cForm) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::size_t end = n;
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        cForm += text[i++];
    int digits = 0;
    bool seenSeparator = false;
    while (i < end) {
        if (digit(text[i])) {
            cForm += text[i++];
            ++digits;
        } else if (!seenSeparator && text.compare(i, sep.size(), sep) == 0) {
            cForm += '.';
            i += sep.size();
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        cForm += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            cForm += text[i++];
        int exponentDigits = 0;
        while (i < end && digit(text[i])) {
            cForm += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == end;
}

void fuzzReal(std::string_view text, char32_t separator) {
    std::string cForm;
    const bool valid = realGrammar(text, conv::utf8(separator), cForm);
    errno = 0;
    const float reference = valid ? std::strtof(cForm.c_str(), nullptr) : 0.0f;
    const bool overflows = valid && std::isinf(reference);
    try {
        const float value = conv::textToReal(text, separator);
        check(valid && !overflows);
        check(std::memcmp(&value, &reference, sizeof value) == 0);
    } catch (const conv::EOverflow&) {
        check(overflows);
    } catch (const conv::EConvertError& error) {
        check(!valid);
        check(error.message() == "'" + std::string(text) + "' is not a valid floating point value");
    }
}

void fuzzInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool valid = i < text.size();
    for (std::size_t k = i; k < text.size(); ++k)
        valid = valid && digit(text[k]);
    long long reference = 0;
    if (valid) {
        errno = 0;
        reference = std::strtoll(std::string(text.substr(start)).c_str(), nullptr, 10);
        valid = errno == 0 && reference >= INT32_MIN && reference <= INT32_MAX;
    }
    try {
        const std::int32_t value = conv::textToInt(text);
        check(valid && value == reference);
    } catch (const conv::EConvertError& error) {
        check(!valid);
        check(error.message() == "'" + std::string(text) + "' is not a valid integer value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char32_t separator = kSeparators[data[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzReal(text, separator);
    fuzzInt(text);
    return 0;
}

/*
 * Encodes lists of numbers as short texts by writing each in a positional system whose alphabet is
 * reshuffled before every number. The constructor divides the characters into alphabet, separators
 * and guards, and decoding relies on these sets being disjoint. encodeNumbers puts a lottery
 * character first, which feeds the shuffles, and decode reads it back to repeat them in the same
 * order. The hex methods are a layer on top that packs digit chunks into numbers. The salt and
 * alphabet must be the same on both sides.
 */
#include "core/Hashids.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace hashidsxx
{
namespace
{
// At most one separator for every 3.5 alphabet characters, one guard for 12.
constexpr double SEPARATOR_DIVISOR = 3.5;
constexpr double GUARD_DIVISOR = 12.0;
constexpr std::size_t MIN_ALPHABET_LENGTH = 16;
// With the leading 1 that encodeHex adds, a chunk is a 13-digit hex number of at most 49 bits,
// well within 64.
constexpr std::size_t HEX_CHUNK_DIGITS = 12;

std::size_t positiveIndex(std::int64_t value, std::size_t size)
{
    const auto count = static_cast<std::int64_t>(size);
    // The remainder of a negative value is negative in C++, so the size is added: -1 with size 24
    // gives 23.
    return static_cast<std::size_t>(((value % count) + count) % count);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

const std::string Hashids::DEFAULT_ALPHABET =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
const std::string Hashids::DEFAULT_SEPARATORS = "cfhistuCFHISTU";

Hashids::Hashids(const std::string& salt, unsigned int minLength, const std::string& alphabet)
    : _salt(salt), _alphabet(alphabet), _minLength(minLength)
{
    for (char c : DEFAULT_SEPARATORS)
    {
        if (_alphabet.find(c) != std::string::npos)
            _separators += c;
    }
    // Separators leave the alphabet so that they cannot appear inside an encoded number, where
    // decode would split on them.
    std::erase_if(_alphabet, [this](char c) { return _separators.find(c) != std::string::npos; });
    if (_alphabet.size() + _separators.size() < MIN_ALPHABET_LENGTH)
        throw std::runtime_error("Alphabet must contain at least 16 unique characters");

    // The order of the steps from here on shapes the output: the separators are shuffled before
    // borrowed characters join them, and the alphabet only after it has lent them. Reordering
    // these would make existing texts decode differently.
    _reorder(_separators, _salt);
    auto wanted = static_cast<std::size_t>(
        std::ceil(static_cast<double>(_alphabet.size()) / SEPARATOR_DIVISOR));
    if (_separators.empty() || _separators.size() < wanted)
    {
        if (wanted == 1)
            wanted = 2;
        if (wanted > _separators.size())
        {
            // For the 36 digits and capitals, 7 separators are found and 29 characters remain. The
            // target is ceil(29 / 3.5) = 9, so 2 characters move across, leaving 27.
            const std::size_t moved = wanted - _separators.size();
            _separators += _alphabet.substr(0, moved);
            _alphabet.erase(0, moved);
        }
    }
    _reorder(_alphabet, _salt);

    const auto guardCount =
        static_cast<std::size_t>(std::ceil(static_cast<double>(_alphabet.size()) / GUARD_DIVISOR));
    std::string& guardSource = _alphabet.size() < 3 ? _separators : _alphabet;
    // Guards are taken out of their source so that the sets stay disjoint. With 27 characters
    // left, ceil(27 / 12) = 3 become guards and 24 remain.
    _guards = guardSource.substr(0, guardCount);
    guardSource.erase(0, guardCount);
}

std::string& Hashids::_reorder(std::string& text, const std::string& salt) const
{
    // An empty salt leaves the order unchanged, and the test also keeps size() - 1 and the modulo
    // below valid.
    if (salt.empty() || text.empty())
        return text;
    std::size_t v = 0;
    std::size_t p = 0;
    for (std::size_t i = text.size() - 1; i > 0; --i, ++v)
    {
        v %= salt.size();
        const auto c = static_cast<unsigned char>(salt[v]);
        p += c;
        // The position depends only on the salt and the length, so equal inputs shuffle alike. For
        // "abc" with salt "A" (65), the first swap uses 130 % 2 = 0 and gives "cba", the second
        // gives "bca".
        const std::size_t j = (c + v + p) % i;
        std::swap(text[i], text[j]);
    }
    return text;
}

std::string Hashids::_reorder_norewrite(const std::string& text, const std::string& salt) const
{
    // Shuffling a copy lets a text serve as its own salt, since the salt must not change during
    // the walk.
    std::string copy = text;
    return _reorder(copy, salt);
}

std::string Hashids::_hash(std::uint64_t number, const std::string& alphabet) const
{
    std::string digits;
    // The loop body runs at least once, so 0 still yields one character. With the alphabet "abc",
    // 3 becomes "ba".
    do
    {
        digits.insert(digits.begin(), alphabet[number % alphabet.size()]);
        number /= alphabet.size();
    } while (number > 0);
    return digits;
}

std::uint64_t Hashids::_unhash(const std::string& text, const std::string& alphabet) const
{
    // Characters outside the alphabet are not rejected: their position (npos)
    // simply wraps into the result.
    std::uint64_t result = 0;
    for (char c : text)
        result = result * alphabet.size() + alphabet.find(c);
    return result;
}

std::string Hashids::encodeNumbers(const std::vector<std::uint64_t>& numbers) const
{
    if (numbers.empty())
        return {};
    std::uint32_t hashSum = 0;
    // The modulus grows with the position, so the sum can depend on the order of the numbers as
    // well as their values.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        hashSum += static_cast<std::uint32_t>(numbers[i] % (i + 100));
    const auto numbersHash = static_cast<std::int32_t>(hashSum);

    std::string alphabet = _alphabet;
    const char lottery = alphabet[positiveIndex(numbersHash, alphabet.size())];
    std::string output(1, lottery);
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        // The copy is made before the shuffle changes the alphabet, and it is cut to the
        // alphabet's length. Each number continues from the alphabet its predecessor left, so
        // decode has to go through the numbers in the same order.
        const std::string buffer = lottery + _salt + alphabet;
        _reorder(alphabet, buffer.substr(0, alphabet.size()));
        const std::string last = _hash(numbers[i], alphabet);
        output += last;
        if (i + 1 < numbers.size())
        {
            // Which separator is used varies with the number, but decode accepts any of them as a
            // boundary.
            const std::uint64_t reduced = numbers[i] % (static_cast<unsigned char>(last[0]) + i);
            output += _separators[reduced % _separators.size()];
        }
    }
    if (output.size() < _minLength)
        _ensure_length(output, alphabet, numbersHash);
    return output;
}

void Hashids::_ensure_length(std::string& output, std::string& alphabet,
                             std::int32_t numbersHash) const
{
    const auto guardAt = [&](std::size_t position)
    {
        const std::int64_t key =
            std::int64_t{numbersHash} + static_cast<unsigned char>(output[position]);
        return _guards[positiveIndex(key, _guards.size())];
    };
    // The first guard is chosen from the lottery character before it is inserted. Afterwards index
    // 2 is the first character of the first number, which exists because each number yields at
    // least one.
    output.insert(output.begin(), guardAt(0));
    if (output.size() < _minLength)
        output += guardAt(2);

    const std::size_t half = alphabet.size() / 2;
    while (output.size() < _minLength)
    {
        alphabet = _reorder_norewrite(alphabet, alphabet);
        // Padding comes from the alphabet, which holds no guards, so the guards still mark where
        // the real text lies.
        output = alphabet.substr(half) + output + alphabet.substr(0, half);
        if (output.size() > _minLength)
        {
            const std::size_t excess = output.size() - _minLength;
            // Cutting evenly from both ends keeps the middle. With 24 characters and a minimum of
            // 8, a text of 4 grows to 28, and the 8 kept from position 10 hold the text with 2
            // padding characters on each side.
            output = output.substr(excess / 2, _minLength);
        }
    }
}

std::vector<std::string> Hashids::_split(const std::string& text,
                                         const std::string& splitters) const
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text)
    {
        if (splitters.find(c) != std::string::npos)
        {
            // Empty pieces before a splitter are kept, so a text that starts with a guard still
            // has its real part at index 1. Only an empty piece at the very end is dropped.
            pieces.push_back(piece);
            piece.clear();
            continue;
        }
        piece += c;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

std::vector<std::uint64_t> Hashids::decode(const std::string& text) const
{
    if (text.empty())
        return {};
    const std::vector<std::string> pieces = _split(text, _guards);
    // A guard in front makes the second piece the real one; without guards the single piece is the
    // whole text. Text is not empty here, so there is at least one piece.
    const std::string& id = pieces.size() >= 2 ? pieces[1] : pieces[0];
    if (id.empty())
        return {};

    const char lottery = id[0];
    std::string alphabet = _alphabet;
    std::vector<std::uint64_t> numbers;
    for (const std::string& part : _split(id.substr(1), _separators))
    {
        const std::string buffer = lottery + _salt + alphabet;
        _reorder(alphabet, buffer.substr(0, alphabet.size()));
        numbers.push_back(_unhash(part, alphabet));
    }
    return numbers;
}

std::string Hashids::encodeHex(const std::string& hex) const
{
    std::vector<std::uint64_t> numbers;
    std::string chunk;
    const auto flush = [&]
    {
        // The leading 1 preserves zeros at the start of a chunk: "00a" is stored as 0x100a, where
        // a plain conversion would keep only "a".
        numbers.push_back(std::strtoull(("1" + chunk).c_str(), nullptr, 16));
        chunk.clear();
    };
    for (char c : hex)
    {
        if (!isHexDigit(c))
            continue;
        chunk += c;
        if (chunk.size() == HEX_CHUNK_DIGITS)
            flush();
    }
    if (!chunk.empty())
        flush();
    return encodeNumbers(numbers);
}

std::string Hashids::decodeHex(const std::string& text) const
{
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (std::uint64_t number : decode(text))
    {
        std::string digits;
        do
        {
            digits.insert(digits.begin(), HEX_DIGITS[number % 16]);
            number /= 16;
        } while (number > 0);
        // Drops the leading 1 that encodeHex added, so 0x100a gives "00a" again. The loop above
        // leaves at least one digit, which keeps substr(1) in range.
        hex += digits.substr(1);
    }
    return hex;
}
} // namespace hashidsxx

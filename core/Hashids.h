#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hashidsxx
{
// Hashids: lists of non-negative 64-bit integers, or hexadecimal texts, as short
// reversible texts over an alphabet, shuffled by a salt and padded to a minimum
// length. Texts are byte strings; salt and alphabet are expected to be ASCII.
// Immutable once built.
class Hashids
{
public:
    static const std::string DEFAULT_ALPHABET;
    static const std::string DEFAULT_SEPARATORS;

    // Throws std::runtime_error when fewer than 16 characters remain in the
    // alphabet and separators together; nothing else in the game throws.
    explicit Hashids(const std::string& salt = "", unsigned int minLength = 0,
                     const std::string& alphabet = DEFAULT_ALPHABET);
    Hashids(const Hashids& other) = default;
    Hashids(Hashids&& other) = default;
    Hashids& operator=(const Hashids& other) = default;
    Hashids& operator=(Hashids&& other) = default;
    virtual ~Hashids() = default;

    // The empty range gives the empty text.
    template <typename Iterator>
    [[nodiscard]] std::string encode(Iterator begin, Iterator end) const
    {
        return encodeNumbers(std::vector<std::uint64_t>(begin, end));
    }
    [[nodiscard]] std::vector<std::uint64_t> decode(const std::string& text) const;

    // Hexadecimal digits in chunks of 12; other characters are skipped.
    [[nodiscard]] std::string encodeHex(const std::string& hex) const;
    // Lower-case hexadecimal text of what encodeHex took.
    [[nodiscard]] std::string decodeHex(const std::string& text) const;

private:
    [[nodiscard]] std::string encodeNumbers(const std::vector<std::uint64_t>& numbers) const;
    std::string& _reorder(std::string& text, const std::string& salt) const;
    [[nodiscard]] std::string _reorder_norewrite(const std::string& text,
                                                 const std::string& salt) const;
    [[nodiscard]] std::string _hash(std::uint64_t number, const std::string& alphabet) const;
    [[nodiscard]] std::uint64_t _unhash(const std::string& text, const std::string& alphabet) const;
    void _ensure_length(std::string& output, std::string& alphabet, std::int32_t numbersHash) const;
    [[nodiscard]] std::vector<std::string> _split(const std::string& text,
                                                  const std::string& splitters) const;

    std::string _salt;
    std::string _alphabet;
    unsigned int _minLength;
    std::string _separators;
    std::string _guards;
};
} // namespace hashidsxx

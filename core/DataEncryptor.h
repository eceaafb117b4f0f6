#pragma once

#include <string>

// The cipher service of the save store: a value's text enciphered with XXTEA
// under a key and written as standard Base64, and back. Also offers two
// reversible encodings of digit texts (Hashids and the digit scrambler).
// One process-wide instance, created on first use and never destroyed.
class DataEncryptor final
{
public:
    [[nodiscard]] static DataEncryptor* getInstance();
    ~DataEncryptor();
    DataEncryptor(const DataEncryptor&) = delete;
    DataEncryptor& operator=(const DataEncryptor&) = delete;

    // Base64 of the cipher block of text under key (only its first 16 bytes
    // count; shorter keys are zero-extended).
    [[nodiscard]] std::string encrypt(std::string text, std::string key) const;
    // The plain text, or "" when text is not Base64, decodes to nothing or its
    // deciphered length word is out of range.
    [[nodiscard]] std::string decrypt(std::string text, std::string key) const;

    // Hashids of a hexadecimal text (minimum length 8, digits and capitals).
    [[nodiscard]] std::string toHash(std::string text, std::string salt) const;
    [[nodiscard]] std::string fromHash(std::string text, std::string salt) const;

    // The digit scrambler (see DigitScrambler).
    [[nodiscard]] std::string toHashDigit(std::string text, int key1, int key2) const;
    [[nodiscard]] std::string fromHashDigit(std::string text, int key1, int key2) const;

private:
    DataEncryptor() = default;

    static DataEncryptor* _dataEncryptor;
};

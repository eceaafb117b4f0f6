/*
 * Turns text into storable cipher text and back, and forwards two other reversible encodings to
 * Hashids and DigitScrambler. encrypt enciphers first and then applies Base64; decrypt undoes
 * these in the opposite order and gives the empty text when either step yields nothing. The
 * instance pointer is the only state, so the results depend on the arguments alone.
 */
#include "core/DataEncryptor.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/DigitScrambler.h"
#include "core/Hashids.h"
#include "core/Xxtea.h"
#include "engine/base/Base64.h"

DataEncryptor* DataEncryptor::_dataEncryptor = nullptr;

namespace
{
constexpr unsigned int HASH_MIN_LENGTH = 8;
const char* const HASH_ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Makes unique_ptr release the raw buffers of the cipher and Base64 calls with free instead of its
// default delete.
struct FreeDeleter
{
    void operator()(void* buffer) const
    {
        std::free(buffer);
    }
};
using CBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::uint32_t lengthOf(const std::string& text)
{
    return static_cast<std::uint32_t>(text.size());
}
} // namespace

DataEncryptor* DataEncryptor::getInstance()
{
    // Lives for the process, as the store that uses it does.
    if (_dataEncryptor == nullptr)
        _dataEncryptor = new DataEncryptor();
    return _dataEncryptor;
}

DataEncryptor::~DataEncryptor()
{
    // Clearing the pointer lets a later getInstance build a new object instead of returning a
    // dangling one.
    if (_dataEncryptor == this)
        _dataEncryptor = nullptr;
}

std::string DataEncryptor::encrypt(std::string text, std::string key) const
{
    std::uint32_t length = 0;
    const CBuffer cipher(
        xxtea_encrypt(bytesOf(text), lengthOf(text), bytesOf(key), lengthOf(key), &length));
    if (!cipher)
        return {};
    return engine::base64Encode(
        std::string_view(reinterpret_cast<const char*>(cipher.get()), length));
}

std::string DataEncryptor::decrypt(std::string text, std::string key) const
{
    unsigned char* decoded = nullptr;
    const int decodedLength = engine::base64Decode(bytesOf(text), lengthOf(text), &decoded);
    // Ownership is taken before the length check, so the early return below releases the buffer
    // too.
    const CBuffer decodedBuffer(decoded);
    if (decodedLength <= 0)
        return {};
    std::uint32_t length = 0;
    const CBuffer plain(xxtea_decrypt(decoded, static_cast<std::uint32_t>(decodedLength),
                                      bytesOf(key), lengthOf(key), &length));
    if (!plain)
        return {};
    // The explicit length keeps zero bytes inside the plain text.
    return std::string(reinterpret_cast<const char*>(plain.get()), length);
}

std::string DataEncryptor::toHash(std::string text, std::string salt) const
{
    return hashidsxx::Hashids(salt, HASH_MIN_LENGTH, HASH_ALPHABET).encodeHex(text);
}

std::string DataEncryptor::fromHash(std::string text, std::string salt) const
{
    // Needs the salt given to toHash. Letters come back in lower case, so "1A" returns as "1a".
    return hashidsxx::Hashids(salt, HASH_MIN_LENGTH, HASH_ALPHABET).decodeHex(text);
}

std::string DataEncryptor::toHashDigit(std::string text, int key1, int key2) const
{
    return DigitScrambler::scramble(text, key1, key2);
}

std::string DataEncryptor::fromHashDigit(std::string text, int key1, int key2) const
{
    return DigitScrambler::unscramble(text, key1, key2);
}

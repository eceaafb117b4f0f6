// Stored texts as they may come off a damaged or tampered save: Base64 + XXTEA
// deciphering of arbitrary text and raw blocks, and the round trip of any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/DataEncryptor.h"
#include "core/Xxtea.h"

namespace
{
const std::string STORE_KEY = "Plum+ridge/Q";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    DataEncryptor& cipher = *DataEncryptor::getInstance();

    (void)cipher.decrypt(bytes, STORE_KEY);

    std::uint32_t length = 0;
    unsigned char* plain = xxtea_decrypt(data, static_cast<std::uint32_t>(size),
                                         reinterpret_cast<const unsigned char*>(STORE_KEY.data()),
                                         static_cast<std::uint32_t>(STORE_KEY.size()), &length);
    if ((plain == nullptr && length != 0) || length > size)
        std::abort();
    std::free(plain);

    // Any text, under any key (the input's own head), reads back unchanged.
    const std::string key = bytes.substr(0, size % 24);
    if (cipher.decrypt(cipher.encrypt(bytes, key), key) != bytes)
        std::abort();
    return 0;
}

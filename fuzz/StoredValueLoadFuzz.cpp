// Typed loads of arbitrary stored texts, enciphered or not: every load answers
// a value (never crashes), and a text that deciphers reads as its plain form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/DataEncryptor.h"
#include "core/DataManager.h"
#include "core/StoredValueText.h"
#include "engine/platform/KeyValueStore.h"

namespace
{
const std::string STORE_KEY = "Plum+ridge/Q";

void loadEveryType(DataManager& store, bool enc)
{
    (void)store.loadData("KEY", 7, enc);
    (void)store.loadData("KEY", 7L, enc);
    (void)store.loadData("KEY", 7LL, enc);
    (void)store.loadData("KEY", 7.5f, enc);
    (void)store.loadData("KEY", 7.5, enc);
    (void)store.loadData("KEY", true, enc);
    (void)store.loadData("KEY", std::string("7"), enc);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so one store and one manager serve all runs; each run overwrites the same KEY entry
    // before it loads.
    static engine::KeyValueStore keyValues(":memory:");
    static DataManager store(keyValues, STORE_KEY);
    const std::string text(reinterpret_cast<const char*>(data), size);

    keyValues.setString("KEY", text);
    loadEveryType(store, true);
    loadEveryType(store, false);

    // From here the entry is a proper ciphertext under the manager's own key, so the loads have
    // one right answer.
    keyValues.setString("KEY", DataEncryptor::getInstance()->encrypt(text, STORE_KEY));
    loadEveryType(store, true);
    // The fallback marks a failed load: it differs from the stored text unless that text is itself
    // the single byte 1, which the check leaves out.
    const std::string plain = store.loadData("KEY", std::string("\x01"), true);
    if (plain != text && text != "\x01")
        std::abort();
    // A typed load has to agree with parsing the deciphered text directly.
    if (store.loadData("KEY", 0, true) != StoredValueText::toInt(plain))
        std::abort();
    return 0;
}

/*
 * Forwards each call to the store that PrefsStore::Current returns at that moment. Nothing is
 * cached here, so a change of store takes effect with the next call. Current may return null, and
 * each method checks for that before it uses the store.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsStore.h"

namespace engine {

int Prefs::GetInt(std::string_view key, int fallback) {
    const PrefsStore* store = PrefsStore::Current();
    return store ? store->GetInt(key, fallback) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const PrefsStore* store = PrefsStore::Current();
    return store ? store->GetFloat(key, fallback) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const PrefsStore* store = PrefsStore::Current();
    // The fallback is copied into a string of its own, so the result does not depend on the
    // caller's buffer.
    return store ? store->GetString(key, fallback) : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* store = PrefsStore::Current()) store->SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (PrefsStore* store = PrefsStore::Current()) store->SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* store = PrefsStore::Current()) store->SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    const PrefsStore* store = PrefsStore::Current();
    // With no store, every key counts as missing.
    return store && store->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = PrefsStore::Current()) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (PrefsStore* store = PrefsStore::Current()) store->DeleteAll();
}

void Prefs::Save() {
    // A refused commit has already logged its line and keeps the changes pending.
    if (PrefsStore* store = PrefsStore::Current()) store->Commit();
}

}  // namespace engine

/*
 * Runs the promotion from waking to store link. Awake shows the kept catalogue, then Start or an
 * earlier Refresh begins a fetch that tries one address after another. A good catalogue goes
 * through Adopt, which loads kept pictures and then requests pictures over the network. Each
 * arriving picture passes through KeepImage into `images_`, where ImageFor finds it by address.
 * Every change to what is shown raises `version_`, so users can compare numbers instead of
 * contents.
 */
#include "game/promo/PromoManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "platform/net/NetServices.h"

// The addresses, timeouts and size limits can be set through reflection, while the state the
// manager works out itself is read-only.
PATROL_REFLECT(PromoManager) {
    type.staticField("instance", &PromoManager::instance);
    type.field("catalogueAddresses", &PromoManager::catalogueAddresses);
    type.field("connectTimeoutMs", &PromoManager::connectTimeoutMs);
    type.field("totalTimeoutMs", &PromoManager::totalTimeoutMs);
    type.field("maxCatalogueBytes", &PromoManager::maxCatalogueBytes);
    type.field("maxImageBytes", &PromoManager::maxImageBytes);
    type.readonly("version", &PromoManager::version);
    type.readonly("gameCount", &PromoManager::gameCount);
    type.readonly("headline", &PromoManager::headline);
    type.readonly("tagline", &PromoManager::tagline);
    type.readonly("fetching", &PromoManager::fetching);
    type.method("Refresh", &PromoManager::Refresh);
    type.method("OpenStoreLink", &PromoManager::OpenStoreLink);
}

namespace {

void Warn(const std::string& what, const std::string& address, const std::string& problem) {
    engine::Debug::LogWarning("Promo " + what + " " + address + ": " + problem);
}

}  // namespace

// --- Lifetime ------------------------------------------------------------------------------

void PromoManager::Awake() {
    // A copy from a scene loaded again leaves the running one in charge.
    if (PromoManager* running = instance.get(); running && running != this && &running->world() == &world()) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(gameObject());
    const auto& folder = net::NetServices::Of(world()).dataDirectory();
    // The cache must be set before ShowKept, since a default-constructed one has no folder and
    // reads nothing.
    if (!folder.empty()) cache_ = promo::PromoCache(folder / kCacheFolder);
    ShowKept();
}

// A strip shown before the first frame has asked already: one fetch, not two
// (the second would repeat a failure's warning).
void PromoManager::Start() {
    // Addresses already set win; the settings file is read only when there are none.
    if (catalogueAddresses.empty()) ReadSettings();
    if (!requested_) Refresh();
}

void PromoManager::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too, and must not clear the running
    // manager's `instance`.
    if (instance.get() == this) instance = nullptr;
}

// --- Catalogue -----------------------------------------------------------------------------

void PromoManager::ShowKept() {
    const auto kept = cache_.Read(promo::PromoCache::kCatalogueFile);
    if (!kept) return;
    std::string error;
    // Kept bytes go through the same checks as a download. If they are refused, the built-in
    // catalogue that `catalogue_` started with stays.
    if (auto catalogue = promo::ParseCatalogue(*kept, error)) {
        Adopt(std::move(*catalogue), false);
        return;
    }
    Warn("catalogue", "kept in the data folder", error);
}

// Reads from the data folder itself, not the cache folder inside it. A missing file is not an
// error: the list stays empty and Refresh does nothing.
void PromoManager::ReadSettings() {
    const auto& folder = net::NetServices::Of(world()).dataDirectory();
    if (folder.empty()) return;
    const promo::PromoCache settings(folder);
    const auto text = settings.Read(kSettingsFile);
    if (!text) return;
    try {
        const nlohmann::json document = engine::ParseJson(*text);
        // On a value that is not an object find() returns end(), so it may run before the
        // is_object() test.
        const auto list = document.find("catalogue");
        if (!document.is_object() || list == document.end() || !list->is_array())
            throw engine::DataError("catalogue: missing or not a list of addresses");
        for (const auto& address : *list) {
            if (!address.is_string()) throw engine::DataError("catalogue: an entry is not a text");
            catalogueAddresses.push_back(address.get<std::string>());
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kSettingsFile) + ": " + e.what() + "; no promotions are fetched");
        // The list is all or nothing: if the third entry is not a text, the two already added are
        // dropped as well.
        catalogueAddresses.clear();
    }
}

void PromoManager::Refresh() {
    // One catalogue fetch runs at a time; a call during it is ignored, not queued.
    if (fetching_ || catalogueAddresses.empty()) return;
    FetchCatalogue(0);
}

// Tries one address and leaves the next to CatalogueArrived. With two addresses that both fail,
// the calls are 0, 1 and 2; the last is past the end and clears `fetching_`, so a later Refresh
// can start again from 0.
void PromoManager::FetchCatalogue(size_t address) {
    if (address >= catalogueAddresses.size()) {
        fetching_ = false;
        return;
    }
    fetching_ = true;
    requested_ = true;
    // The reply can come after this object is destroyed, so the callback holds a Ref and tests it
    // before use instead of capturing `this`.
    engine::Ref<PromoManager> self(this);
    net::NetServices::Of(world()).fetcher().Fetch(
        {catalogueAddresses[address], connectTimeoutMs, totalTimeoutMs, static_cast<size_t>(maxCatalogueBytes)},
        [self, address](net::HttpResponse response) {
            if (self) self->CatalogueArrived(address, std::move(response));
        });
}

void PromoManager::CatalogueArrived(size_t address, net::HttpResponse response) {
    std::string problem = response.error;
    if (response.ok()) {
        // `problem` doubles as the parser's error, so the warning below covers both a failed
        // request and a refused catalogue.
        if (auto catalogue = promo::ParseCatalogue(response.body, problem)) {
            // Cleared before any picture is requested, so fetching() speaks of the catalogue only.
            fetching_ = false;
            std::string error;
            // Only a body that parsed is written, exactly as received, so a bad answer cannot
            // replace the last good file. A failed write costs the next run its copy but does not
            // stop this catalogue from showing.
            if (cache_.enabled() && !cache_.Write(promo::PromoCache::kCatalogueFile, response.body, error))
                Warn("catalogue", response.url, "not kept: " + error);
            Adopt(std::move(*catalogue), true);
            return;
        }
    }
    Warn("catalogue", response.url, problem);
    FetchCatalogue(address + 1);
}

// With `fromNetwork` false, as for the kept catalogue, no picture is requested. Each kept picture
// raises `version_` again: a catalogue with two of them raises it by three.
void PromoManager::Adopt(promo::PromoCatalogue catalogue, bool fromNetwork) {
    catalogue_ = std::move(catalogue);
    ++version_;
    // Kept pictures show at once; the network brings the missing and the new ones.
    for (const promo::PromoGame& game : catalogue_.games) {
        if (game.image.empty() || images_.count(game.image)) continue;
        // A kept file that does not decode is passed over without a warning; a network catalogue
        // naming it requests it again.
        if (const auto bytes = cache_.Read(promo::PromoCache::FileFor(game.image)))
            KeepImage(game.image, *bytes, false);
    }
    if (fromNetwork) FetchImages();
}

// --- Pictures --------------------------------------------------------------------------------

void PromoManager::FetchImages() {
    engine::Ref<PromoManager> self(this);
    for (const promo::PromoGame& game : catalogue_.games) {
        // Tests `fetchedImages_`, not `images_`: a picture loaded from disk is still downloaded
        // once per run, so a changed picture at the same address gets through. A failed one is not
        // in the set and is requested again with the next network catalogue.
        if (game.image.empty() || fetchedImages_.count(game.image)) continue;
        net::NetServices::Of(world()).fetcher().Fetch(
            {game.image, connectTimeoutMs, totalTimeoutMs, static_cast<size_t>(maxImageBytes)},
            [self](net::HttpResponse response) {
                if (self) self->ImageArrived(std::move(response));
            });
    }
}

void PromoManager::ImageArrived(net::HttpResponse response) {
    if (!response.ok()) {
        Warn("picture", response.url, response.error);
        return;
    }
    // Decoding comes first, so a body that is no picture is neither written to disk nor marked as
    // fetched.
    if (!KeepImage(response.url, response.body, true)) return;
    fetchedImages_.insert(response.url);
    std::string error;
    if (cache_.enabled() && !cache_.Write(promo::PromoCache::FileFor(response.url), response.body, error))
        Warn("picture", response.url, "not kept: " + error);
}

bool PromoManager::KeepImage(const std::string& address, std::string_view bytes, bool log) {
    std::string error;
    auto image = promo::DecodeImage(bytes, error);
    if (!image) {
        if (log) Warn("picture", address, error);
        return false;
    }
    // ImageFor looks pictures up by the catalogue's address, so `address` must match that text
    // exactly.
    images_[address] = std::move(*image);
    ++version_;
    return true;
}

// The pointer outlives later insertions, since std::map does not move its entries, but a new
// download for the same address replaces the pixels behind it. Null means a bad index or no
// picture yet.
const promo::PromoImage* PromoManager::ImageFor(int index) const {
    if (index < 0 || index >= gameCount()) return nullptr;
    const auto it = images_.find(catalogue_.games[static_cast<size_t>(index)].image);
    return it == images_.end() ? nullptr : &it->second;
}

void PromoManager::OpenStoreLink(int index) {
    // An index remembered from an earlier, longer catalogue can be out of range after Adopt, so it
    // is checked against the current one.
    if (index < 0 || index >= gameCount()) {
        engine::Debug::LogWarning("Promo: no game " + std::to_string(index) + " to open");
        return;
    }
    engine::Application::OpenURL(catalogue_.games[static_cast<size_t>(index)].link);
}

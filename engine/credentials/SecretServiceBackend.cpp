/*
 * Stores, finds and deletes entries as Secret Service items, turning libsecret's asynchronous
 * calls into bounded waits. Each operation first makes sure of a connection, then hands a lambda
 * to Impl::run, which starts the call and polls until onReady has delivered a result; the matching
 * finish function turns that into a status. The connection is made on first use and kept until the
 * backend is destroyed. Without GLIMMORA_HAVE_LIBSECRET the same methods are built as plain
 * refusals.
 */
#include "engine/credentials/SecretServiceBackend.h"

#include "engine/core/Log.h"

#ifdef GLIMMORA_HAVE_LIBSECRET

#include <libsecret/secret.h>

#include <fmt/format.h>

namespace engine {
namespace {

// Goes into every item's attributes as well as its label, so changing it would hide the items
// already stored.
constexpr const char* kApplication = "glimmora";

// The answer of one asynchronous call. Heap-allocated: when a call is
// abandoned after its time-out, the late callback still finds it.
struct Pending {
    bool done = false;
    GAsyncResult* result = nullptr;
};

// The caller of this callback drops its reference afterwards, so one is taken here for the finish
// call that comes after the loop.
void onReady(GObject*, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    pending->result = static_cast<GAsyncResult*>(g_object_ref(result));
    pending->done = true;
}

// One context for every call of the process: libsecret shares its service
// object, whose answers go to the context that was current at its creation.
GMainContext* callContext() {
    static GMainContext* context = g_main_context_new();
    return context;
}

std::string describe(GError* error) { return error && error->message ? error->message : "no answer"; }

}  // namespace

// service stays null until connect succeeds, so a method that uses it must call connect first.
struct SecretServiceBackend::Impl {
    std::string folder;
    int timeoutMs;
    GMainContext* context = callContext();
    SecretService* service = nullptr;
    const SecretSchema* schema = nullptr;

    Impl(std::string dataFolder, int timeout) : folder(std::move(dataFolder)), timeoutMs(timeout) {
        // The attribute names must match the keys that attributes() fills in, since libsecret
        // checks a table against its schema.
        schema = secret_schema_new("org.glimmora.Credential", SECRET_SCHEMA_NONE, "application",
                                   SECRET_SCHEMA_ATTRIBUTE_STRING, "folder", SECRET_SCHEMA_ATTRIBUTE_STRING,
                                   "entry", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    }

    ~Impl() {
        if (service) g_object_unref(service);
        secret_schema_unref(const_cast<SecretSchema*>(schema));
    }

    // Starts a call on our own main context and waits for it at most the
    // time-out, then cancels it and waits a short moment more. Returns the
    // result (to finish and unref) or nothing when the call did not end.
    template <class Start>
    GAsyncResult* run(Start&& start) {
        auto* pending = new Pending;
        GCancellable* cancellable = g_cancellable_new();
        // The answer goes to the context that is the thread's default when the call starts, so the
        // push must come before start, and the pop must follow however the loop ends.
        g_main_context_push_thread_default(context);
        start(cancellable, pending);
        // Monotonic time is in microseconds: 1500 ms become 1,500,000.
        gint64 deadline = g_get_monotonic_time() + gint64{timeoutMs} * 1000;
        bool cancelled = false;
        while (!pending->done) {
            gint64 now = g_get_monotonic_time();
            // The first pass over the deadline cancels and grants 200 ms for the cancelled call to
            // report back; the second gives up. With 1500 ms the wait therefore ends after about
            // 1.7 s.
            if (now >= deadline) {
                if (cancelled) break;
                g_cancellable_cancel(cancellable);
                cancelled = true;
                deadline = now + 200 * 1000;
            }
            // Iterating without blocking keeps the deadline check running even if no event ever
            // arrives; the 2 ms sleep comes only when there was nothing to dispatch.
            if (!g_main_context_iteration(context, FALSE)) g_usleep(2000);
        }
        g_main_context_pop_thread_default(context);
        g_object_unref(cancellable);
        if (!pending->done) return nullptr;  // `pending` stays for the late callback
        GAsyncResult* result = pending->result;
        delete pending;
        return result;
    }

    // Keys are literals and are not freed, while the values are copies that g_free releases with
    // the table. The caller unrefs the table.
    GHashTable* attributes(const std::string& entry) const {
        GHashTable* table = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free);
        g_hash_table_insert(table, const_cast<char*>("application"), g_strdup(kApplication));
        g_hash_table_insert(table, const_cast<char*>("folder"), g_strdup(folder.c_str()));
        g_hash_table_insert(table, const_cast<char*>("entry"), g_strdup(entry.c_str()));
        return table;
    }

    // A failure is not remembered, so the next operation tries again and may wait the full
    // time-out again.
    bool connect() {
        if (service) return true;
        GAsyncResult* result = run([](GCancellable* c, Pending* p) {
            secret_service_get(SECRET_SERVICE_OPEN_SESSION, c, onReady, p);
        });
        if (!result) {
            log::warn("the Secret Service did not answer in time");
            return false;
        }
        GError* error = nullptr;
        service = secret_service_get_finish(result, &error);
        g_object_unref(result);
        if (!service) {
            log::info(fmt::format("the Secret Service is not reachable: {}", describe(error)));
            g_clear_error(&error);
            return false;
        }
        return true;
    }

    // The default collection answers and is unlocked: writing needs no prompt.
    bool defaultCollectionOpen() {
        if (!connect()) return false;
        SecretService* svc = service;
        GAsyncResult* result = run([svc](GCancellable* c, Pending* p) {
            secret_collection_for_alias(svc, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, c, onReady, p);
        });
        if (!result) return false;
        GError* error = nullptr;
        SecretCollection* collection = secret_collection_for_alias_finish(result, &error);
        g_object_unref(result);
        g_clear_error(&error);
        // Null comes back on an error and also when there is no default collection; both count as
        // not open.
        if (!collection) return false;
        bool open = !secret_collection_get_locked(collection);
        g_object_unref(collection);
        return open;
    }
};

SecretServiceBackend::SecretServiceBackend(std::string dataFolder, int timeoutMs)
    : impl_(std::make_unique<Impl>(std::move(dataFolder), timeoutMs)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
SecretServiceBackend::~SecretServiceBackend() = default;

bool SecretServiceBackend::builtIn() { return true; }

bool SecretServiceBackend::probe() { return impl_->defaultCollectionOpen(); }

CredentialValue SecretServiceBackend::get(const std::string& entry) {
    if (!impl_->connect()) return {CredentialStatus::Unavailable, {}};
    GHashTable* attributes = impl_->attributes(entry);
    SecretService* svc = impl_->service;
    const SecretSchema* schema = impl_->schema;
    // No unlocking: a locked item would need a prompt, so it counts as unavailable.
    GAsyncResult* result = impl_->run([&](GCancellable* c, Pending* p) {
        // Without SECRET_SEARCH_ALL at most one item comes back, so only the head of the list is
        // read below.
        secret_service_search(svc, schema, attributes, SECRET_SEARCH_LOAD_SECRETS, c, onReady, p);
    });
    g_hash_table_unref(attributes);
    if (!result) return {CredentialStatus::Unavailable, {}};
    GError* error = nullptr;
    GList* items = secret_service_search_finish(svc, result, &error);
    g_object_unref(result);
    // The list is empty both after a failure and when nothing matched, so the error alone tells
    // Unavailable from Missing.
    if (error) {
        log::warn(fmt::format("the Secret Service search failed: {}", describe(error)));
        g_clear_error(&error);
        return {CredentialStatus::Unavailable, {}};
    }
    CredentialValue answer{CredentialStatus::Missing, {}};
    if (items) {
        auto* item = static_cast<SecretItem*>(items->data);
        // A matching item that is locked or came without its secret is reported as Unavailable,
        // not Missing, so that the caller does not take the entry for absent.
        SecretValue* value = secret_item_get_locked(item) ? nullptr : secret_item_get_secret(item);
        if (value) {
            gsize length = 0;
            const gchar* text = secret_value_get(value, &length);
            answer = {CredentialStatus::Ok, std::string(text, length)};
            secret_value_unref(value);
        } else {
            answer.status = CredentialStatus::Unavailable;
        }
    }
    g_list_free_full(items, g_object_unref);
    return answer;
}

// A first call may wait for three answers in turn, the connection, the collection and the store,
// so at 1500 ms each it can block for about 5 s. An item with the same attributes is updated, not
// doubled.
CredentialStatus SecretServiceBackend::set(const std::string& entry, const std::string& secret) {
    if (!impl_->defaultCollectionOpen()) return CredentialStatus::Unavailable;
    GHashTable* attributes = impl_->attributes(entry);
    // The explicit length keeps a secret with embedded zero bytes whole, as get does when reading.
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    std::string label = fmt::format("{} {}", kApplication, entry);
    SecretService* svc = impl_->service;
    const SecretSchema* schema = impl_->schema;
    GAsyncResult* result = impl_->run([&](GCancellable* c, Pending* p) {
        secret_service_store(svc, schema, attributes, SECRET_COLLECTION_DEFAULT, label.c_str(), value, c, onReady,
                             p);
    });
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    if (!result) return CredentialStatus::Unavailable;
    GError* error = nullptr;
    gboolean stored = secret_service_store_finish(svc, result, &error);
    g_object_unref(result);
    if (!stored) {
        log::warn(fmt::format("the Secret Service did not store an entry: {}", describe(error)));
        g_clear_error(&error);
        return CredentialStatus::Unavailable;
    }
    return CredentialStatus::Ok;
}

// Needs only a connection, not an unlocked default collection, and is Ok for an entry that was
// never stored.
CredentialStatus SecretServiceBackend::remove(const std::string& entry) {
    if (!impl_->connect()) return CredentialStatus::Unavailable;
    GHashTable* attributes = impl_->attributes(entry);
    SecretService* svc = impl_->service;
    const SecretSchema* schema = impl_->schema;
    GAsyncResult* result = impl_->run([&](GCancellable* c, Pending* p) {
        secret_service_clear(svc, schema, attributes, c, onReady, p);
    });
    g_hash_table_unref(attributes);
    if (!result) return CredentialStatus::Unavailable;
    GError* error = nullptr;
    secret_service_clear_finish(svc, result, &error);  // false without error: nothing matched
    g_object_unref(result);
    if (error) {
        log::warn(fmt::format("the Secret Service did not remove an entry: {}", describe(error)));
        g_clear_error(&error);
        return CredentialStatus::Unavailable;
    }
    return CredentialStatus::Ok;
}

}  // namespace engine

#else  // no libsecret at build time

namespace engine {

struct SecretServiceBackend::Impl {};

// impl_ stays null in this build, and no method here uses it.
SecretServiceBackend::SecretServiceBackend(std::string, int) {}
SecretServiceBackend::~SecretServiceBackend() = default;
bool SecretServiceBackend::builtIn() { return false; }
bool SecretServiceBackend::probe() { return false; }
CredentialValue SecretServiceBackend::get(const std::string&) { return {CredentialStatus::Unavailable, {}}; }
CredentialStatus SecretServiceBackend::set(const std::string&, const std::string&) {
    return CredentialStatus::Unavailable;
}
CredentialStatus SecretServiceBackend::remove(const std::string&) { return CredentialStatus::Unavailable; }

}  // namespace engine

#endif

#include "engine/net/TlsTrust.h"

#include <future>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/core/Log.h"
#include "engine/net/NetSettings.h"

namespace engine::net {
namespace {

// Adds the extra authorities' certificates; false when none could be read.
bool addExtraAuthorities(X509_STORE* store, const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return false;
    int added = 0;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        // A certificate the store already holds is no failure.
        if (X509_STORE_add_cert(store, cert) == 1) ++added;
        X509_free(cert);
    }
    ERR_clear_error();  // the loop ends on an expected "no start line"
    BIO_free(bio);
    if (added == 0) log::once(log::Level::Warn, "net.extra-ca", "the extra CA file added no certificate");
    return added > 0;
}

// A store of the system's authorities alone.
X509_STORE* systemStore() {
    X509_STORE* store = X509_STORE_new();
    if (store) X509_STORE_set_default_paths(store);
    ERR_clear_error();
    return store;
}

// The system's authorities and the extra ones, read once for each setting:
// parsing the system bundle is by far the dearest part of a TLS handshake.
struct TrustedStore {
    X509_STORE* store = nullptr;
    std::uint64_t generation = 0;
    bool complete = false;
    std::future<X509_STORE*> early;  // the system's store read ahead, not yet taken

    ~TrustedStore() {
        if (early.valid()) {
            if (X509_STORE* unused = early.get()) X509_STORE_free(unused);
        }
        if (store) X509_STORE_free(store);
    }

    void prepare() {
        if (!store && !early.valid()) early = std::async(std::launch::async, systemStore);
    }

    X509_STORE* current() {
        if (store && generation == trustGeneration()) return store;
        if (store) X509_STORE_free(store);  // contexts made with it keep their own reference
        store = early.valid() ? early.get() : systemStore();
        generation = trustGeneration();
        complete = store != nullptr;
        const std::string& pem = extraCaPem();
        if (store && !pem.empty() && !addExtraAuthorities(store, pem)) complete = false;
        return store;
    }
};

TrustedStore& trusted() {
    static TrustedStore instance;
    return instance;
}

}  // namespace

void prepareTrustedAuthorities() {
    // OpenSSL first, so that its clean-up at exit runs after the store's.
    OPENSSL_init_ssl(0, nullptr);
    trusted().prepare();
}

bool useTrustedAuthorities(ssl_ctx_st* context) {
    if (!context) return false;
    X509_STORE* store = trusted().current();
    if (!store) return false;
    SSL_CTX_set1_cert_store(context, store);
    return trusted().complete;
}

}  // namespace engine::net

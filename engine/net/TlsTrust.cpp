#include "engine/net/TlsTrust.h"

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

// The system's authorities and the extra ones, read once for each setting:
// parsing the system bundle is by far the dearest part of a TLS handshake.
struct TrustedStore {
    X509_STORE* store = nullptr;
    std::uint64_t generation = 0;
    bool complete = false;

    ~TrustedStore() {
        if (store) X509_STORE_free(store);
    }

    X509_STORE* current() {
        if (store && generation == trustGeneration()) return store;
        if (store) X509_STORE_free(store);  // contexts made with it keep their own reference
        store = X509_STORE_new();
        generation = trustGeneration();
        complete = store != nullptr;
        if (store) X509_STORE_set_default_paths(store);
        ERR_clear_error();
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

bool useTrustedAuthorities(ssl_ctx_st* context) {
    if (!context) return false;
    X509_STORE* store = trusted().current();
    if (!store) return false;
    SSL_CTX_set1_cert_store(context, store);
    return trusted().complete;
}

}  // namespace engine::net

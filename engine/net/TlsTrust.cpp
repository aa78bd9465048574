#include "engine/net/TlsTrust.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/core/Log.h"
#include "engine/net/NetSettings.h"

namespace engine::net {

bool addExtraAuthorities(ssl_ctx_st* context) {
    const std::string& pem = extraCaPem();
    if (pem.empty() || !context) return true;
    X509_STORE* store = SSL_CTX_get_cert_store(context);
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio || !store) {
        if (bio) BIO_free(bio);
        return false;
    }
    bool ok = true;
    int added = 0;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        // A certificate the store already holds is no failure.
        if (X509_STORE_add_cert(store, cert) == 1) ++added;
        X509_free(cert);
    }
    ERR_clear_error();  // the loop ends on an expected "no start line"
    BIO_free(bio);
    if (added == 0) {
        log::once(log::Level::Warn, "net.extra-ca", "the extra CA file added no certificate");
        ok = false;
    }
    return ok;
}

}  // namespace engine::net

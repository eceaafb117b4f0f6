/*
 * Builds a self-signed certificate authority in memory and signs server certificates with it
 * through OpenSSL. The constructor and issue() take the same path: make a key, fill the shared
 * fields, set the issuer name, add the extensions and sign last, because the signature covers
 * everything set before it. A certificate is stored or handed out only once signing has succeeded,
 * so a failure leaves null members that callers can test.
 */
#include "engine/testing/TestAuthority.h"

#include <cstdio>
#include <utility>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace engine::testing
{
namespace
{
constexpr long VALID_FROM_SECONDS = -3600; // tolerate a clock slightly behind
// With the start offset this gives a 25 hour window: made at 12:00, a certificate holds from 11:00
// until 12:00 the next day.
constexpr long VALID_FOR_SECONDS = 24 * 3600;

struct Extension
{
    int _nid;
    std::string _value;
};

TestAuthority::Key makeKey()
{
    return TestAuthority::Key(EVP_EC_gen("P-256"));
}

// Stops at the first extension that fails and leaves the earlier ones in place, so on false the
// caller must drop the certificate. The subject's public key must already be set, since "hash" is
// computed from it.
bool addExtensions(X509* certificate, X509* issuer, std::initializer_list<Extension> extensions)
{
    X509V3_CTX context;
    // No configuration database is attached, so each value must be complete in itself.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    for (const Extension& extension : extensions)
    {
        X509_EXTENSION* made =
            X509V3_EXT_conf_nid(nullptr, &context, extension._nid, extension._value.c_str());
        if (made == nullptr)
            return false;
        // X509_add_ext() stores a copy, so the extension made here is freed whether or not adding
        // worked; -1 appends it.
        const int added = X509_add_ext(certificate, made, -1);
        X509_EXTENSION_free(made);
        if (added != 1)
            return false;
    }
    return true;
}

// The fields every certificate here shares; the issuer name and extensions
// are the caller's.
TestAuthority::Certificate makeCertificate(EVP_PKEY* subjectKey, const std::string& commonName,
                                           long serial)
{
    TestAuthority::Certificate certificate(X509_new());
    X509* raw = certificate.get();
    if (raw == nullptr)
        return {};
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(raw, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), serial);
    X509_gmtime_adj(X509_getm_notBefore(raw), VALID_FROM_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(raw), VALID_FOR_SECONDS);
    X509_set_pubkey(raw, subjectKey);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    return certificate;
}
} // namespace

void TestAuthority::KeyDeleter::operator()(EVP_PKEY* key) const
{
    EVP_PKEY_free(key);
}

void TestAuthority::CertificateDeleter::operator()(X509* certificate) const
{
    X509_free(certificate);
}

TestAuthority::TestAuthority(const std::string& commonName) : _key(makeKey())
{
    if (!_key)
        return;
    // The authority takes serial 1 and issued certificates count on from 2, as serials must differ
    // under one issuer.
    Certificate certificate = makeCertificate(_key.get(), commonName, _nextSerial++);
    if (!certificate)
        return;
    X509* raw = certificate.get();
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    const bool made = addExtensions(raw, raw,
                                    {{NID_basic_constraints, "critical,CA:TRUE"},
                                     {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                     {NID_subject_key_identifier, "hash"}}) &&
                      X509_sign(raw, _key.get(), EVP_sha256()) > 0;
    if (made)
        _certificate = std::move(certificate);
}

TestAuthority::Issued TestAuthority::issue(const std::string& subjectAltNames)
{
    if (!isValid())
        return {};
    Issued issued{makeKey(), {}};
    if (!issued._key)
        return {};
    Certificate certificate = makeCertificate(issued._key.get(), "loopback", _nextSerial++);
    if (!certificate)
        return {};
    X509* raw = certificate.get();
    X509_set_issuer_name(raw, X509_get_subject_name(_certificate.get()));
    // "keyid" copies the authority's subject key identifier, which is why the constructor gives
    // the authority one. The signature uses the authority's key, not the new one.
    const bool made = addExtensions(raw, _certificate.get(),
                                    {{NID_basic_constraints, "critical,CA:FALSE"},
                                     {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
                                     {NID_ext_key_usage, "serverAuth"},
                                     {NID_subject_key_identifier, "hash"},
                                     {NID_authority_key_identifier, "keyid"},
                                     {NID_subject_alt_name, subjectAltNames}}) &&
                      X509_sign(raw, _key.get(), EVP_sha256()) > 0;
    // Returning an empty result also frees the new key, so no caller gets a key without its
    // certificate.
    if (!made)
        return {};
    issued._certificate = std::move(certificate);
    return issued;
}

bool TestAuthority::writeCertificate(const std::string& path) const
{
    if (!isValid())
        return false;
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return false;
    const bool written = PEM_write_X509(file, _certificate.get()) == 1;
    // fclose() stands first so that the file is closed even after a failed write; it also reports
    // errors from flushing buffered data.
    return std::fclose(file) == 0 && written;
}
} // namespace engine::testing

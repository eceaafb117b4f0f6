#pragma once

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace engine::testing
{
// A certificate authority made at test time, so that HTTPS tests run against
// loopback servers with certificates nobody else trusts.
class TestAuthority final
{
public:
    struct KeyDeleter
    {
        void operator()(EVP_PKEY* key) const;
    };
    struct CertificateDeleter
    {
        void operator()(X509* certificate) const;
    };
    using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
    using Certificate = std::unique_ptr<X509, CertificateDeleter>;

    struct Issued
    {
        Key _key;
        Certificate _certificate;
    };

    // A self-signed authority; check isValid().
    explicit TestAuthority(const std::string& commonName);

    [[nodiscard]] bool isValid() const
    {
        return _key && _certificate;
    }

    // A server certificate for the OpenSSL subjectAltName list given, such as
    // "IP:127.0.0.1,DNS:localhost"; null members on failure.
    [[nodiscard]] Issued issue(const std::string& subjectAltNames);

    // The authority's certificate as a PEM file; false on failure.
    [[nodiscard]] bool writeCertificate(const std::string& path) const;

private:
    Key _key;
    Certificate _certificate;
    long _nextSerial = 1;
};
} // namespace engine::testing

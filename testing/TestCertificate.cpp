#include "testing/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace testing {
namespace {

namespace fs = std::filesystem;

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    Check(ext != nullptr && X509_add_ext(cert, ext.get(), -1) == 1, "adding an extension");
}

void WritePem(const fs::path& file, const std::function<int(FILE*)>& write) {
    FILE* f = std::fopen(file.c_str(), "wb");
    Check(f != nullptr, "opening a PEM file");
    const int ok = write(f);
    Check(std::fclose(f) == 0 && ok == 1, "writing a PEM file");
}

} // namespace

TestCertificate::TestCertificate() {
    std::string pattern = (fs::temp_directory_path() / "rc-cert-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr, "making the folder");
    dir_ = pattern;
    certFile_ = dir_ / "cert.pem";
    keyFile_ = dir_ / "key.pem";

    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");

    CertPtr cert(X509_new());
    Check(cert != nullptr, "making the certificate");
    X509_set_version(cert.get(), 2); // v3
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "serial number");
    serial[0] &= 0x7f; // positive
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    Check(bn != nullptr && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get())) != nullptr, "serial number");
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Rivercast tests"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), name);
    Check(X509_set_pubkey(cert.get(), key.get()) == 1, "setting the public key");
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost");
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

    WritePem(certFile_, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
    WritePem(keyFile_,
             [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

TestCertificate::~TestCertificate() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

const TestCertificate& TestCertificate::Shared() {
    static const TestCertificate certificate;
    return certificate;
}

} // namespace testing

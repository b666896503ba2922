#pragma once
// A self-signed certificate for the loopback test server, made at run time:
// an EC P-256 key and a certificate for 127.0.0.1, ::1 and localhost (as
// subject alternative names), valid from an hour ago for two days, written as
// PEM files into a fresh temporary folder that is removed with the object.
// Clients trust it by taking certFile() as their CA file.
#include <filesystem>

namespace testing {

class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    // One certificate for the whole test process, made on first use.
    static const TestCertificate& Shared();

    const std::filesystem::path& certFile() const { return certFile_; }
    const std::filesystem::path& keyFile() const { return keyFile_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path certFile_;
    std::filesystem::path keyFile_;
};

} // namespace testing

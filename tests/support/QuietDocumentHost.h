// A document host with no window behind it, for the recent-file list and the opens of a project
// document: no text, nothing loaded, the abutment project's extension and list, and the signature
// (with its message) an opened file must begin with, none when not given.
#pragma once

#include "document/ProjectDocument.h"

#include <string>
#include <utility>

namespace testsupport {

struct QuietDocumentHost : scour::DocumentHost {
    QuietDocumentHost() = default;
    QuietDocumentHost(std::string Signature, std::string SignatureError)
        : signature(std::move(Signature)), signatureError(std::move(SignatureError)) {}

    std::string documentText() override { return ""; }
    void loadDocument(const std::string &, const std::string &) override {}
    void clearDocument() override {}
    void documentStateChanged() override {}
    std::string documentFileFilter() const override { return ""; }
    std::string documentDefaultExtension() const override { return "asc"; }
    std::string documentHistoryFileName() const override { return "HISTORY.HST"; }
    std::string documentSignature() const override { return signature; }
    std::string documentSignatureError() const override { return signatureError; }

    std::string signature, signatureError;
};

} // namespace testsupport

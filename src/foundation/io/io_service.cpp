/*
 * Runs file and cipher calls inside Try, so that what they throw comes back as a failed Result.
 * Encrypted text goes through EncryptString on its way to the file and DecryptString on its way
 * back, both with the key and vector given at construction.
 */
#include "foundation/io/io_service.h"

#include "engine/core/base64.h"
#include "engine/core/container.h"

namespace lorvane::inline foundation {
namespace fs = std::filesystem;

bool FailureLogging::operator()(const std::exception_ptr& error) const {
  return platform::IsFileNotFound(error) ? FileNotFound : OtherFailures;
}

IoService::IoService(platform::IFiles& files, const platform::ICrypto& crypto, FileKeys keys)
    : files_(files), crypto_(crypto), keys_(std::move(keys)) {}

Result<std::string> IoService::SafeReadText(const DataFile& file) {
  return Try([&] {
    std::string text = files_.ReadText(file.Path);
    return file.Encrypted == Encryption::On ? DecryptString(text) : text;
  });
}

Result<void> IoService::SafeWriteText(const DataFile& file, std::string_view text) {
  // The text is encrypted before Write is called, so a cipher error leaves the file untouched.
  return Try([&] { files_.Write(file.Path, file.Encrypted == Encryption::On ? EncryptString(text) : text); });
}

Result<void> IoService::SafeDeleteFile(const fs::path& path) {
  return Try([&] { files_.Delete(path); });
}

Result<void> IoService::SafeCopyFileIfPresent(const fs::path& from, const fs::path& to,
                                              FailureLogging logging, bool overwrite) {
  const auto copy = [&] {
    // Read before the target is looked at, so a missing source is the error reported even when the
    // target exists too.
    const std::string bytes = files_.Read(from);
    if (!overwrite && files_.Exists(to)) {
      // With overwrite off, an existing target is a failure, not a quiet success.
      throw fs::filesystem_error("cannot copy", from, to, std::make_error_code(std::errc::file_exists));
    }
    files_.Write(to, bytes);
  };
  return LogIfExceptionAndCondition(Try(copy), logging);
}

std::string IoService::EncryptString(std::string_view text) const {
  return base64::Encode(crypto_.Encrypt(text, keys_.Key, keys_.Vector));
}

std::string IoService::DecryptString(std::string_view text) const {
  const auto cipher = base64::Decode(text);
  // Malformed Base64 yields no cipher bytes, and must stop here before the dereference below.
  if (!cipher) throw platform::CryptoError("The encrypted text is not Base64");
  return crypto_.Decrypt(*cipher, keys_.Key, keys_.Vector);
}

void IoInstaller(Container& container) {
  // The service keeps references to the files and crypto resolved here, so both must outlive it.
  container.BindFactory<IoService, IIoService>([](Container& scope) {
    auto& files = scope.Resolve<platform::IFiles>();
    auto& crypto = scope.Resolve<platform::ICrypto>();
    return std::make_shared<IoService>(files, crypto, LoadFileKeys(scope.Resolve<Settings>(), files, crypto));
  });
}

}  // namespace lorvane::inline foundation

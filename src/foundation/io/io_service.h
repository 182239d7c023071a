// Reads and writes the game's data files, encrypted or not, without ever throwing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/result.h"
#include "foundation/result_logging.h"
#include "foundation/settings/file_keys.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::inline foundation {

enum class Encryption { Off, On };

// A file and the way its text is stored. A relative path starts at the data folder.
struct DataFile {
  std::filesystem::path Path;
  Encryption Encrypted = Encryption::Off;
};

// Which failures go to the log.
struct FailureLogging {
  bool FileNotFound = false;
  bool OtherFailures = true;

  bool operator()(const std::exception_ptr& error) const;
};

// How a T is recovered from the file in which an earlier version of the game kept it.
template <class T>
struct Migration {
  DataFile OldFile;
  std::function<T(const std::string& oldText)> Convert;
  // When given, the converted value is saved to the new file.
  std::function<std::string(const T&)> Serialize;
  // Only once the new file has been written.
  bool DeleteOldFile = false;
};

class IIoService {
 public:
  template <class Deserialize>
  using Deserialized = std::decay_t<std::invoke_result_t<Deserialize, const std::string&>>;

  virtual ~IIoService() = default;

  // These three never log. A failed write leaves the old file as it was.
  virtual Result<std::string> SafeReadText(const DataFile& file) = 0;
  virtual Result<void> SafeWriteText(const DataFile& file, std::string_view text) = 0;
  virtual Result<void> SafeDeleteFile(const std::filesystem::path& path) = 0;

  virtual Result<void> SafeCopyFileIfPresent(const std::filesystem::path& from,
                                             const std::filesystem::path& to, FailureLogging logging,
                                             bool overwrite) = 0;

  template <class Deserialize>
  Result<Deserialized<Deserialize>> SafeReadFileAndConvert(const DataFile& file, Deserialize deserialize) {
    return MapSafe(SafeReadText(file), std::move(deserialize));
  }

  template <class Deserialize, class MakeDefault>
  Deserialized<Deserialize> SafeReadFileAndConvertIfPresentOrDefault(const DataFile& file,
                                                                     Deserialize deserialize,
                                                                     MakeDefault makeDefault,
                                                                     FailureLogging logging = {}) {
    auto read = LogIfExceptionAndCondition(SafeReadFileAndConvert(file, std::move(deserialize)), logging);
    if (read.IsOk()) return std::move(read).Value();
    return makeDefault();
  }

  template <class T, class Deserialize, class MakeDefault>
  T SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(const DataFile& file, Deserialize deserialize,
                                                         const Migration<T>& migration,
                                                         MakeDefault makeDefault,
                                                         FailureLogging logging = {}) {
    const auto migrate = [&] {
      return LogIfExceptionAndCondition(SafeReadFileAndConvert(migration.OldFile, migration.Convert), logging)
          .DoIf(migration.Serialize != nullptr,
                [&](const T& value) { SaveMigrated(value, file, migration, logging); })
          .OrLazy(makeDefault);
    };
    return SafeReadFileAndConvertIfPresentOrDefault(file, std::move(deserialize), migrate, logging);
  }

  template <class T, class Serialize>
  Result<void> SafeSerializeToStringAndWriteDataToFile(const T& data, Serialize serialize,
                                                       const DataFile& file) {
    const auto text = Try([&] { return std::invoke(serialize, data); });
    return text.IsOk() ? SafeWriteText(file, text.Value()) : Result<void>::Err(text.Error());
  }

 private:
  template <class T>
  void SaveMigrated(const T& value, const DataFile& file, const Migration<T>& migration,
                    FailureLogging logging) {
    auto outcome = SafeSerializeToStringAndWriteDataToFile(value, migration.Serialize, file);
    if (outcome.IsOk() && migration.DeleteOldFile) outcome = SafeDeleteFile(migration.OldFile.Path);
    LogIfExceptionAndCondition(outcome, logging.OtherFailures);
  }
};

// An encrypted file holds the Base64 of the AES-128-CBC of its text, under one key and vector for all files.
class IoService final : public IIoService {
 public:
  IoService(platform::IFiles& files, const platform::ICrypto& crypto, FileKeys keys);

  Result<std::string> SafeReadText(const DataFile& file) override;
  Result<void> SafeWriteText(const DataFile& file, std::string_view text) override;
  Result<void> SafeDeleteFile(const std::filesystem::path& path) override;
  Result<void> SafeCopyFileIfPresent(const std::filesystem::path& from, const std::filesystem::path& to,
                                     FailureLogging logging, bool overwrite) override;

  // Both throw platform::CryptoError.
  std::string EncryptString(std::string_view text) const;
  std::string DecryptString(std::string_view text) const;

 private:
  platform::IFiles& files_;
  const platform::ICrypto& crypto_;
  FileKeys keys_;
};

// Binds IIoService with this installation's file keys.
void IoInstaller(Container& container);

}  // namespace lorvane::inline foundation

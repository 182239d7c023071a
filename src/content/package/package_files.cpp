/*
 * Encodes the finished languages into files held in memory, then writes them to a folder. For each
 * language AddWords produces a word list and, if there are any definitions, a file of records that
 * the list points into by offset and length. The catalogue of puzzles is encoded once all
 * languages have been added to it.
 */
#include "content/package/package_files.h"

#include <fstream>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "content/content_error.h"
#include "content/text/fingerprint.h"
#include "data/package/asset_format.h"
#include "data/package/content_catalog.h"
#include "data/package/package_layout.h"
#include "data/words/corpus_data.h"
#include "data/words/definition.h"
#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

// Gives the definitions file, and the word list the addresses in it.
std::string AddDefinitions(const Lexicon& lexicon, data::CorpusDataWithBaseWords& wordList) {
  // The keys view texts inside the lexicon, which must not change meanwhile. If two words share a
  // text and a third has none, the file gets one record, the first two get its address and the
  // third gets None.
  std::string file;
  // The inflections of a word share one record.
  std::unordered_map<std::string_view, data::Definitions::Address> records{
      {"", data::Definitions::Address::None}};
  for (const auto& [word, text] : lexicon.Definitions) {
    const auto [record, isNew] = records.try_emplace(text);
    if (isNew)
      record->second = data::Definitions::AppendRecord(file, {text, data::DefinitionSource::Unknown});
    // Pushed even for a word without a definition, because addresses are matched to words by
    // position.
    wordList.baseWordsAddress.push_back(record->second.Offset);
    wordList.baseWordsLen.push_back(record->second.Len);
  }
  return file;
}

void AddWords(const LanguageContent& content, PackageFiles& files) {
  data::CorpusDataWithBaseWords wordList{.language = content.Language};
  // AddDefinitions walks the same map, which keeps both in the same order.
  for (const auto& [word, text] : content.Lexicon.Definitions) {
    wordList.words.push_back(data::CodedWord::TryPack(utf8::Encode(word), content.Language).value().Word);
  }
  if (auto definitions = AddDefinitions(content.Lexicon, wordList); definitions.empty()) {
    // With no addresses at all the game hides its dictionary.
    wordList.baseWordsAddress.clear();
    wordList.baseWordsLen.clear();
  } else {
    // The path carries a fingerprint of the contents, so changed definitions get a new name. It
    // must be set before the list is encoded below.
    wordList.filePath =
        data::DefinitionsPath(content.Language, fmt::format("{:016x}", Fingerprint(definitions)));
    files[wordList.filePath] = std::move(definitions);
  }
  files[data::WordListPath(content.Language)] = data::EncodeAsset(wordList);
}

}  // namespace

PackageFiles EncodePackage(std::span<const LanguageContent> languages) {
  PackageFiles files;
  data::ContentCatalog catalog;
  for (const auto& content : languages) {
    AddWords(content, files);
    catalog.AddLanguage(content.Language, content.Main, content.Daily);
  }
  files[data::CataloguePath()] = catalog.Encode();
  return files;
}

void WritePackage(const PackageFiles& files, const std::filesystem::path& folder) {
  for (const auto& [name, bytes] : files) {
    const auto path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings out errors that would otherwise surface unseen when the stream closes.
    // Files written before a failure stay on disk.
    if (!(file << bytes).flush()) throw ContentError(fmt::format("cannot write {}", path.string()));
  }
}

}  // namespace lorvane::content

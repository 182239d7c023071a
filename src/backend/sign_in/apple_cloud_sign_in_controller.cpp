/*
 * Runs one Apple sign-in and packs the answer into a cloud credential. A fresh random nonce goes
 * to Apple only as a hash and to the cloud as plain text, so the cloud can hash it and compare it
 * with the one in the token.
 */
#include "backend/sign_in/apple_cloud_sign_in_controller.h"

#include "engine/core/observable.h"
#include "platform/crypto.h"
#include "platform/sign_in_kits.h"

namespace lorvane::backend {

namespace {

constexpr int NonceLength = 32;
constexpr std::string_view NonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

}  // namespace

Task<platform::CloudCredential> AppleCloudSignInController::SignIn() try {
  if (!kit_->IsSupported()) throw platform::SignInError(0, "Apple sign-in is not supported");
  // The kit is updated every frame from the first sign-in on; the check keeps a second attempt
  // from adding another subscription.
  if (pump_.IsDisposed()) pump_ = EveryUpdate().Subscribe([this] { kit_->Update(); });

  const std::string rawNonce = GenerateRandomString(NonceLength);
  const auto apple = co_await kit_->LoginAsync(platform::ToHex(crypto_->Sha256(rawNonce)));
  if (!apple) throw platform::SignInError(0, "No credential received");
  co_return {.ProviderId = std::string(platform::AppleProviderId),
             .IdToken = apple->IdentityToken,
             .AccessToken = apple->AuthorizationCode,
             .RawNonce = rawNonce};
} catch (const platform::SignInError& error) {
  // Keeps the text but resets the code to 0, as the header promises.
  throw platform::SignInError(0, error.what());
}

std::string AppleCloudSignInController::GenerateRandomString(int length) {
  // A negative length would turn into a huge one in the cast below.
  if (length < 1) throw std::invalid_argument("Expected nonce to have positive length");
  return platform::RandomText(*crypto_, NonceAlphabet, static_cast<std::size_t>(length));
}

}  // namespace lorvane::backend

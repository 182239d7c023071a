// What the tournament, team and avatar screens tell each other.
#pragma once

#include <string>

#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

enum class ServiceUpdateReason { ServiceError, ServerMaintenance, NotInTeam };

// Screens report a failed call here, and the tournament and team states refresh themselves.
class IServiceUpdateStream : public IPushableStream<ServiceUpdateReason> {};
class ServiceUpdateStream final : public SubjectStream<IServiceUpdateStream> {};

// The player's new display name.
class IPseudoChangedStream : public IPushableStream<std::string> {};
class PseudoChangedStream final : public SubjectStream<IPseudoChangedStream> {};

// The id of the avatar that the player has just chosen.
class IAvatarChangedStream : public IPushableStream<std::string> {};
class AvatarChangedStream final : public SubjectStream<IAvatarChangedStream> {};

}  // namespace lorvane::contracts

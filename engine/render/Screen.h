#pragma once

#include <functional>
#include <string>

namespace engine
{
class Node;

// Screen captures: the director's picture, rendered at step g of the frame
// of the request and written as a PNG. Game thread only.
class Screen final
{
public:
    using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;

    // A relative filename goes into the writable folder; an absolute one is
    // used as given. The callback runs on a following frame (step b) with the
    // full path, and false when the PNG could not be written. With an owner,
    // the report is dropped if the owner dies or is cleaned up first.
    static void capture(CaptureCallback callback, const std::string& filename,
                        Node* owner = nullptr);

    // The path a capture of filename writes.
    [[nodiscard]] static std::string capturePath(const std::string& filename);
};
} // namespace engine

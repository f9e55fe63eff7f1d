// One pointer event as a node's signals receive it.
#pragma once

namespace ostrel {

class Node;
class Camera;

enum class PointerKind { Down, Up, Click, Move, Out };

struct PointerInput {
    PointerKind kind = PointerKind::Down;
    double stageX = 0, stageY = 0;  // device pixels of the drawing surface
    double worldX = 0, worldY = 0;  // world units of the camera that delivered it
    double localX = 0, localY = 0;  // in the units of the node whose signal fires
    Node* target = nullptr;         // the node that took the event (the first to dispatch)
    Node* current = nullptr;        // the node whose signal fires now
    Camera* camera = nullptr;
};

}  // namespace ostrel

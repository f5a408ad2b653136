/*
 * Copies the director's design size into each layer and scene once, at construction.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Layer::Layer() { Node::setContentSize(director().designSize()); }

Scene::Scene() { Node::setContentSize(director().designSize()); }

void Scene::simulate(float) {}

}  // namespace engine

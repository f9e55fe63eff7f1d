/*
 * Gives solver runs a new do-nothing object per call, owned by the caller. Unlike these four,
 * createText and createParticle return null, so their results need a check before use.
 */
#include "core/render/dummy/DummyRenderSystem.h"

#include "core/render/dummy/DummyAnimation.h"
#include "core/render/dummy/DummyPuppet.h"

namespace core {

base::Owned<iDisplayObject> DummyRenderSystem::createContainer() { return base::makeOwned<DummyDisplayObject>(); }

base::Owned<iSprite> DummyRenderSystem::createSprite() { return base::makeOwned<DummySprite>(); }

base::Owned<iAnimation> DummyRenderSystem::createAnimation() { return base::makeOwned<DummyAnimation>(); }

base::Owned<iPuppet> DummyRenderSystem::createPuppet() { return base::makeOwned<DummyPuppet>(); }

}  // namespace core

#include "content/scenes/Customers.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"
#include "engine/math/math.h"
#include "engine/render/render.h"
#include "game/levelflow/AskingCharacter.h"
#include "game/levelflow/CharacterManager.h"
#include "game/levelflow/LaughingCharacter.h"

namespace thimble::content {

using namespace engine;

namespace {

// A part of a figure's mesh in one colour, placed by a transform.
void addPart(Mesh& into, Mesh part, const Color& color, const Mat4& place = Mat4(1.0f)) {
    part.setColors(std::vector<Color>(part.vertexCount(), color));
    into.append(part, place);
}

Mat4 at(const Vec3& p, const Vec3& scale = Vec3(1.0f), const Vec3& eulerDegrees = Vec3(0.0f)) {
    return glm::translate(Mat4(1.0f), p) * glm::mat4_cast(euler(eulerDegrees)) *
           glm::scale(Mat4(1.0f), scale);
}

// Bands of colour up a lathed body: each band runs from its height to the next one's.
struct Band {
    float from;
    Color color;
};

Mesh bandedLathe(const std::vector<Vec2>& profile, const std::vector<Band>& bands) {
    Mesh m = MeshBuilder::lathe(profile, 28);
    std::vector<Color> colors(m.vertexCount(), bands.front().color);
    for (size_t i = 0; i < m.vertexCount(); ++i)
        for (const Band& b : bands)
            if (m.vertices()[i].y >= b.from) colors[i] = b.color;
    m.setColors(std::move(colors));
    return m;
}

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.30f, 0.20f, 0.18f, 1};

// The bodies: from the hem of the clothes (y -1.4) to the neck (0.75), with short sleeves at the
// shoulders; the arms themselves move, so they are the figure's own.
std::shared_ptr<Mesh> body(int look) {
    Mesh m("CustomerBody" + std::to_string(look));
    switch (look) {
        case 0: {  // coral T-shirt, white collar
            const Color coral{0.97f, 0.45f, 0.44f, 1};
            m.append(bandedLathe({{0, -1.4f},
                                  {0.5f, -1.4f},
                                  {0.56f, -1.0f},
                                  {0.58f, -0.4f},
                                  {0.57f, 0.1f},
                                  {0.53f, 0.4f},
                                  {0.44f, 0.58f},
                                  {0.28f, 0.69f},
                                  {0.12f, 0.74f},
                                  {0, 0.75f}},
                                 {{-9, coral}, {0.66f, kWhite}}));
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.15f, 12, 8), coral, at({0.52f * s, 0.36f, 0}));
            break;
        }
        case 1: {  // striped mint jumper, round
            const Color mint{0.42f, 0.82f, 0.70f, 1}, cream{0.99f, 0.95f, 0.88f, 1};
            std::vector<Band> stripes;
            for (int i = 0; i < 8; ++i)
                stripes.push_back({-1.4f + 0.26f * static_cast<float>(i), i % 2 ? cream : mint});
            m.append(bandedLathe({{0, -1.4f},
                                  {0.58f, -1.4f},
                                  {0.68f, -0.9f},
                                  {0.70f, -0.3f},
                                  {0.65f, 0.2f},
                                  {0.56f, 0.45f},
                                  {0.40f, 0.62f},
                                  {0.16f, 0.72f},
                                  {0, 0.74f}},
                                 stripes));
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.16f, 12, 8), mint, at({0.55f * s, 0.34f, 0}));
            break;
        }
        case 2: {  // flared sky-blue dress with a white belt
            const Color sky{0.55f, 0.80f, 0.96f, 1};
            m.append(bandedLathe({{0, -1.4f},
                                  {0.78f, -1.4f},
                                  {0.62f, -0.8f},
                                  {0.46f, -0.25f},
                                  {0.44f, 0.1f},
                                  {0.46f, 0.4f},
                                  {0.38f, 0.58f},
                                  {0.22f, 0.70f},
                                  {0, 0.74f}},
                                 {{-9, sky}, {-0.32f, kWhite}, {-0.2f, sky}}));
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.13f, 12, 8), sky, at({0.43f * s, 0.38f, 0}));
            break;
        }
        case 3: {  // sunny jacket with buttons
            const Color sun{1.0f, 0.80f, 0.30f, 1}, wood{0.62f, 0.42f, 0.29f, 1};
            m.append(bandedLathe({{0, -1.4f},
                                  {0.52f, -1.4f},
                                  {0.55f, -0.9f},
                                  {0.56f, -0.3f},
                                  {0.58f, 0.15f},
                                  {0.55f, 0.42f},
                                  {0.42f, 0.6f},
                                  {0.2f, 0.72f},
                                  {0, 0.75f}},
                                 {{-9, sun}, {0.62f, wood}}));
            for (int i = 0; i < 4; ++i)
                addPart(m, MeshBuilder::sphere(0.045f, 8, 5), wood,
                        at({0, -0.9f + 0.4f * static_cast<float>(i), -0.56f}));
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.15f, 12, 8), sun, at({0.53f * s, 0.36f, 0}));
            break;
        }
        default: {  // lavender hoodie with a pocket band
            const Color lav{0.72f, 0.62f, 0.92f, 1}, deep{0.52f, 0.42f, 0.76f, 1};
            m.append(bandedLathe({{0, -1.4f},
                                  {0.55f, -1.4f},
                                  {0.6f, -0.95f},
                                  {0.62f, -0.3f},
                                  {0.6f, 0.15f},
                                  {0.55f, 0.42f},
                                  {0.45f, 0.6f},
                                  {0.3f, 0.72f},
                                  {0, 0.76f}},
                                 {{-9, deep}, {-1.25f, lav}, {-0.75f, deep}, {-0.55f, lav}, {0.6f, deep}}));
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.16f, 12, 8), lav, at({0.54f * s, 0.35f, 0}));
            break;
        }
    }
    return std::make_shared<Mesh>(std::move(m));
}

// The heads: skin, hair and eyes in one mesh, centred on the head (the neck pivot is 0.34 below).
std::shared_ptr<Mesh> head(int look) {
    struct Look {
        Color skin;
        Color hair;
    };
    const Look looks[] = {{{0.98f, 0.80f, 0.66f, 1}, {0.42f, 0.26f, 0.18f, 1}},
                          {{0.80f, 0.58f, 0.42f, 1}, {0.12f, 0.10f, 0.10f, 1}},
                          {{0.99f, 0.86f, 0.76f, 1}, {0.95f, 0.72f, 0.30f, 1}},
                          {{0.56f, 0.38f, 0.27f, 1}, {0.20f, 0.14f, 0.12f, 1}},
                          {{0.94f, 0.74f, 0.60f, 1}, {0.78f, 0.32f, 0.20f, 1}}};
    const Look& l = looks[look % 5];
    Mesh m("CustomerHead" + std::to_string(look));
    addPart(m, MeshBuilder::sphere(0.36f, 20, 12), l.skin);
    for (float s : {-1.0f, 1.0f})
        addPart(m, MeshBuilder::sphere(0.045f, 8, 6), kInk, at({0.12f * s, 0.04f, -0.33f}));
    switch (look % 5) {
        case 0:  // a cap of short hair
            addPart(m, MeshBuilder::sphere(0.38f, 20, 12), l.hair, at({0, 0.12f, 0.08f}, {1.0f, 0.8f, 1.0f}));
            break;
        case 1:  // a high bun
            addPart(m, MeshBuilder::sphere(0.38f, 20, 12), l.hair, at({0, 0.1f, 0.1f}, {1.0f, 0.78f, 1.0f}));
            addPart(m, MeshBuilder::sphere(0.17f, 12, 8), l.hair, at({0, 0.42f, 0.08f}));
            break;
        case 2:  // long hair down the back, a fringe
            addPart(m, MeshBuilder::sphere(0.39f, 20, 12), l.hair,
                    at({0, 0.08f, 0.1f}, {1.05f, 0.86f, 1.0f}));
            addPart(m, MeshBuilder::roundedBox({0.72f, 0.62f, 0.2f}, 0.09f, 2), l.hair,
                    at({0, -0.2f, 0.26f}));
            break;
        case 3:  // curls
            for (int i = 0; i < 9; ++i) {
                const float a = 3.14159f * (0.05f + 0.9f * static_cast<float>(i) / 8.0f);
                addPart(m, MeshBuilder::sphere(0.13f, 10, 6), l.hair,
                        at({0.32f * std::cos(a), 0.13f + 0.2f * std::sin(a), 0.1f}));
            }
            addPart(m, MeshBuilder::sphere(0.36f, 18, 10), l.hair, at({0, 0.14f, 0.12f}, {1.0f, 0.8f, 1.0f}));
            break;
        default:  // two side tails
            addPart(m, MeshBuilder::sphere(0.38f, 20, 12), l.hair,
                    at({0, 0.12f, 0.08f}, {1.0f, 0.78f, 1.0f}));
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.14f, 10, 6), l.hair, at({0.4f * s, -0.02f, 0.05f}));
            break;
    }
    return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<Material> vertexColoured() {
    auto m = std::make_shared<Material>("figure");
    m->setColor(kWhite);
    return m;
}

struct Figure {
    GameObject* root = nullptr;
    GameObject* figure = nullptr;
    Animator* anim = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    SkinnedMeshRenderer* head = nullptr;
};

Figure buildFigure(Scene& s, GameObject* parent, const std::string& name, const Vec3& position, float turn,
                   const std::shared_ptr<Material>& material, const AnimatorController* controller) {
    Figure f;
    f.root = s.createObject(name, parent);
    f.root->transform().setPosition(position);
    f.root->transform().setRotation(euler(0, turn, 0));
    GameObject* figure = s.createObject("Figure", f.root);
    f.figure = figure;

    auto skinned = [&](const std::string& part, GameObject* under, const Vec3& at) {
        GameObject* o = s.createObject(part, under);
        o->transform().setLocalPosition(at);
        auto* r = o->addComponent<SkinnedMeshRenderer>();
        r->setSharedMaterial(material);
        return r;
    };
    f.body = skinned("Body", figure, {0, 0, 0});
    const Color skin{0.98f, 0.80f, 0.66f, 1};
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = s.createObject(side < 0 ? "ArmLeft" : "ArmRight", figure);
        arm->transform().setLocalPosition({0.56f * side, 0.38f, 0});
        arm->transform().setLocalRotation(euler(0, 0, 9.0f * side));
        prop(s, "Arm", arm, std::make_shared<Mesh>(MeshBuilder::cylinder(0.1f, 0.72f, 14, false)), skin,
             {0, -0.36f, 0});
        prop(s, "Hand", arm, std::make_shared<Mesh>(MeshBuilder::sphere(0.12f, 12, 8)), skin, {0, -0.78f, 0});
    }
    GameObject* neck = s.createObject("Head", figure);
    neck->transform().setLocalPosition({0, 0.74f, 0});
    f.head = skinned("Face", neck, {0, 0.34f, 0});
    prop(s, "Mouth", neck, std::make_shared<Mesh>(MeshBuilder::roundedBox({0.15f, 0.035f, 0.03f}, 0.015f, 1)),
         palette::coral, {0, 0.23f, -0.34f})
        ->getComponent<MeshRenderer>()
        ->material()
        .setShader("figure");

    f.anim = f.root->addComponent<Animator>();
    f.anim->setController(controller);
    auto* laughing = f.root->addComponent<LaughingCharacter>();
    laughing->anim = f.anim;
    laughing->max = 3;
    laughing->phase = "End";
    return f;
}

}  // namespace

Customers buildCustomers(Scene& s) {
    Customers c;
    c.root = s.createObject("Customers");
    const AnimatorController* controller = nullptr;
    try {
        controller = assets::database().load<AnimatorController>("Animators/Customer");
        if (!controller)
            log().error("content: Animators/Customer.json is missing; the customers stand still");
    } catch (const assets::AssetError& e) {
        log().error(std::string("content: the customers stand still: ") + e.what());
    }

    const std::shared_ptr<Material> material = vertexColoured();
    // The one at the counter, and two in the queue behind, turned a little towards the counter.
    const Figure front = buildFigure(s, c.root, "Customer", {0, 0, 2.9f}, 0.0f, material, controller);
    const Figure left =
        buildFigure(s, c.root, "WaitingLeft", {-1.75f, -0.1f, 3.55f}, 18.0f, material, controller);
    const Figure right =
        buildFigure(s, c.root, "WaitingRight", {1.8f, -0.1f, 3.6f}, -22.0f, material, controller);
    c.asking = front.root;
    c.askingHead = &front.figure->transform().find("Head")->gameObject();
    auto* asking = front.root->addComponent<AskingCharacter>();
    asking->anim = front.anim;
    asking->phase = "Order";

    auto* bodies = c.root->addComponent<CharacterManager>();
    auto* heads = c.root->addComponent<CharacterManager>();
    for (int i = 0; i < kCustomerLooks; ++i) {
        bodies->meshes.push_back(body(i));
        heads->meshes.push_back(head(i));
    }
    for (const Figure* f : {&front, &left, &right}) {
        c.figures.push_back(f->figure);
        bodies->skinnedMeshes.emplace_back(f->body);
        heads->skinnedMeshes.emplace_back(f->head);
        // Before the first shuffle (and in a scene without one) each stands in the first look.
        f->body->setSharedMesh(bodies->meshes.front());
        f->head->setSharedMesh(heads->meshes.front());
    }
    return c;
}

}  // namespace thimble::content

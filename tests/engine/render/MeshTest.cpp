// Deferred meshes: made once, at the first read or edit of whatever kind, with the same contents
// as the mesh made at once; edits apply on top of those contents and move the version on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Builds the same contents at each call, so a mesh made later can be compared with one made
// directly. Keeping the sub-meshes of the second box is what gives the tests an entry at index 1
// to look at.
Mesh twoBoxes() {
    Mesh m("Boxes");
    m.append(MeshBuilder::box({1, 2, 3}));
    m.append(MeshBuilder::roundedBox({2, 1, 1}, 0.2f), Mat4(2.0f), /*keepSubMeshes=*/true);
    return m;
}

TEST(MeshTest, ADeferredMeshIsMadeOnceAtItsFirstReadWhateverTheRead) {
    const Mesh direct = twoBoxes();
    // Each entry is the first thing to touch a fresh deferred mesh, so a kind of read that forgot
    // to make the contents would fail under its own name.
    const std::vector<std::pair<const char*, std::function<void(const Mesh&)>>> reads = {
        {"vertices", [](const Mesh& m) { (void)m.vertices(); }},
        {"normals", [](const Mesh& m) { (void)m.normals(); }},
        {"uv", [](const Mesh& m) { (void)m.uv(); }},
        {"triangles", [](const Mesh& m) { (void)m.triangles(); }},
        {"sub-meshes", [](const Mesh& m) { (void)m.subMeshCount(); }},
        {"bounds", [](const Mesh& m) { (void)m.bounds(); }},
        {"version", [](const Mesh& m) { (void)m.version(); }},
        {"vertex count", [](const Mesh& m) { (void)m.vertexCount(); }},
        {"blend shapes", [](const Mesh& m) { (void)m.blendShapeCount(); }},
        {"a copy", [](const Mesh& m) { const Mesh copy = m; }},
        {"appended",
         [](const Mesh& m) {
             // Here the deferred mesh is the source: appending it elsewhere has to make it first.
             Mesh into;
             into.append(m);
         }},
    };
    for (const auto& [what, read] : reads) {
        SCOPED_TRACE(what);
        // The maker captures this counter by reference, so it is declared before the mesh and
        // outlives it.
        int made = 0;
        const std::shared_ptr<Mesh> mesh = Mesh::deferred("Later", [&made] {
            ++made;
            return twoBoxes();
        });
        EXPECT_EQ(made, 0);
        // The name is known beforehand: reading it leaves the count at zero, as the check after
        // the read confirms.
        EXPECT_EQ(mesh->name, "Later");
        read(*mesh);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(mesh->vertices(), direct.vertices());
        EXPECT_EQ(mesh->normals(), direct.normals());
        EXPECT_EQ(mesh->uv(), direct.uv());
        EXPECT_EQ(mesh->triangles(), direct.triangles());
        // An assertion that stops the test, since the next line indexes the second sub-mesh.
        ASSERT_EQ(mesh->subMeshCount(), direct.subMeshCount());
        EXPECT_EQ(mesh->subMeshes()[1].indexStart, direct.subMeshes()[1].indexStart);
        const Mesh copy = *mesh;
        EXPECT_EQ(copy.vertices(), direct.vertices());
        EXPECT_EQ(made, 1);
    }
}

TEST(MeshTest, AnEditOfADeferredMeshAppliesToItsMadeContentsAndMovesTheVersionOn) {
    const std::shared_ptr<Mesh> mesh = Mesh::deferred("Later", twoBoxes);
    // Counted on a separate mesh, so that setColors is the first call to touch the deferred one.
    const size_t count = twoBoxes().vertexCount();
    mesh->setColors(std::vector<Color>(count, Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh->vertexCount(), count);
    EXPECT_EQ(mesh->colors().size(), count);
    // Read after the first edit, as a renderer would note it on upload; the next edit must then
    // give a greater number.
    const uint64_t uploaded = mesh->version();
    mesh->recalculateNormals();
    EXPECT_GT(mesh->version(), uploaded);
}

}  // namespace
}  // namespace engine

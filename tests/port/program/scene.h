/* The scene: two quads from one vertex buffer, shaded through a one-texel texture. */
#ifndef SCENE_H
#define SCENE_H

typedef void (*scene_proc)(void);
typedef scene_proc (*scene_resolver)(const char *name);

struct scene_report {
    const char *paths[4]; /* the optional paths built in and taken */
    int path_count;
    int debug_messages;
    unsigned char left[4], right[4]; /* the pixels at the quads' centres */
};

/* Draws into the current context's framebuffer of width by height pixels; 0 on failure. */
int scene_draw(scene_resolver resolve, int width, int height, struct scene_report *report);

#endif
